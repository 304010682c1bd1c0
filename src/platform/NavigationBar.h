#pragma once

#include "platform/Pictures.h"
#include "platform/View.h"

class Button;
class Label;

/// The strip at the top of a screen: room for the status bar, then a title between two buttons.
class NavigationBar : public View {
public:
    static constexpr qreal statusHeight = 20;
    static constexpr qreal fullHeight = 64;
    /// For titles and buttons on the light bar.
    static inline const QColor titleColor{0x21, 0x21, 0x21};

    NavigationBar();

    QString title() const;
    void setTitle(const QString& title);

    // The bar owns these views, which keep their own size. Null removes one.
    void setTitleView(View* view);
    void setLeftView(View* view);
    void setRightView(View* view);
    View* titleView() const { return m_titleView; }
    View* leftView() const { return m_left; }
    View* rightView() const { return m_right; }

    Button* setLeftButton(const Picture& image, const QString& name, Action action);
    Button* setRightButton(const Picture& image, const QString& name, Action action);
    Button* setRightButton(const QString& title, Action action, qreal fontSize = 15);

    QAccessible::Role role() const override { return QAccessible::TitleBar; }

private:
    void replace(View*& slot, View* view);

    Label* m_title;
    View* m_titleView = nullptr;
    View* m_left = nullptr;
    View* m_right = nullptr;
};
