#pragma once

#include "ui/PopMenuView.h"

/// Dims a list while a filter menu hangs over it. Add it once, over the list; it is hidden while the menu is closed.
///
///     m_overlay = add<DropMenuOverlay>();
///     m_overlay->pin().fillX().below(bar).bottom();
///     m_overlay->onCancel = [bar] { bar->arrowAnimation(); };
class DropMenuOverlay : public View {
public:
    DropMenuOverlay();

    /// A choice closes the menu, and is reported once.
    void open(const QList<PopMenuView::Row>& rows, int chosenRow, PopMenuView::Selection chosen);
    void closeMenu();
    bool isOpen() const { return m_isOpen; }

    bool keyPressed(const QKeyEvent& event) override;

    /// The menu was closed by a tap beside it, or by Escape.
    Action onCancel;

private:
    void cancel();

    PopMenuView* m_menu = nullptr;
    bool m_isOpen = false;
};
