#pragma once

#include "platform/NavigationController.h"

class Label;

struct TabBarItem {
    QString title;
    Picture image;
    Picture selectedImage;
    /// How far the title is moved up.
    qreal titleLift = 0;
};

/// Navigation stacks side by side, chosen with a bar at the bottom. A tab's screens are built when it is first shown.
class TabBarController : public ViewController {
public:
    static constexpr qreal barHeight = 49;

    /// Call it from `viewDidLoad`.
    void addTab(ViewController* root, const TabBarItem& item, const QColor& tint);
    NavigationController* stackAt(int index) const { return m_tabs.value(index).stack; }
    const TabBarItem& itemAt(int index) const { return m_tabs.at(index).item; }
    /// Changes a tab's title and the picture that it has while another tab is selected.
    void setItem(int index, const QString& title, const Picture& image);

    int selectedIndex() const { return m_selected; }
    /// Selecting in code asks and tells nobody.
    void setSelectedIndex(int index);
    QString badge(int index) const;
    /// An empty text removes the badge.
    void setBadge(int index, const QString& text);
    /// Shows or hides the bar, as the selected stack's top screen wants.
    void updateTabBar();
    /// Shows the bar shifted along with the page that it belongs to, up to where another page covers that one.
    void slideTabBar(qreal shift, qreal coveredFrom);

    ViewController* shownChild() const override { return stackAt(m_selected); }
    void viewDidLoad() override;

protected:
    virtual bool shouldSelect(int /*index*/) { return true; }
    virtual void didSelect(int /*index*/) { }
    QList<QPointer<ViewController>> appearingChildren() const override { return {stackAt(m_selected)}; }

private:
    struct Tab {
        NavigationController* stack = nullptr;
        TabBarItem item;
        Button* button = nullptr;
        Label* badge = nullptr;
    };
    void tabTapped(int index);

    QList<Tab> m_tabs;
    int m_selected = -1;
    View* m_bar = nullptr;
};
