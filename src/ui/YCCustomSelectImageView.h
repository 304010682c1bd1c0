#pragma once

#include "platform/View.h"

class YCCustomSelectImageViewDelegate : public Listener {
public:
    /// `source` is a YCCustomSelectImageView::Source.
    virtual void customSelectImageViewSelectWithViewType(int viewType, int source) = 0;
    virtual void customSelectImageViewCancel() { }
};

/// The sheet that asks where a photo should come from. It is used once, and reports after it has left the screen.
class YCCustomSelectImageView : public View {
public:
    enum ViewType { AlbumOnly = 1, AlbumAndCamera = 2 };
    enum Source { Album = 1, Camera = 2 };

    explicit YCCustomSelectImageView(int selectViewType);

    void selectViewShow();

    bool keyPressed(const QKeyEvent& event) override;
    QAccessible::Role role() const override { return QAccessible::Dialog; }

    Guarded<YCCustomSelectImageViewDelegate> selectImageDelegate;

private:
    void addItem(Source source, const QString& title, const QString& picture, qreal x);
    /// Without a source it is a cancel. Only the first call counts.
    void finish(std::optional<Source> source);

    int m_viewType;
    View* m_bottomView;
    bool m_isClosing = false;
};
