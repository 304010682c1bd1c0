#include "ui/DropMenuOverlay.h"

#include <QKeyEvent>

DropMenuOverlay::DropMenuOverlay()
    : View(QColor(77, 77, 77, 128))
{
    hide();
    setAccessibleName("收起菜单");
    onTap = [this] { cancel(); };
}

void DropMenuOverlay::open(const QList<PopMenuView::Row>& rows, int chosenRow, PopMenuView::Selection chosen)
{
    removeSubviews();
    m_menu = add<PopMenuView>(rows, chosenRow, [this, chosen](int row) {
        closeMenu();
        notify(chosen, row);
    });
    m_isOpen = true;
    bringToFront();
    show();
    m_menu->setTranslation({0, -m_menu->frame().height()});
    m_menu->animateTranslation({}, 300ms);
}

void DropMenuOverlay::closeMenu()
{
    if (!std::exchange(m_isOpen, false))
        return;
    m_menu->touches = Touches::None;
    m_menu->animateTranslation({0, -m_menu->frame().height()}, 300ms, [this] { hide(); });
}

void DropMenuOverlay::cancel()
{
    if (!m_isOpen)
        return;
    closeMenu();
    notify(onCancel);
}

bool DropMenuOverlay::keyPressed(const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Escape)
        return false;
    cancel();
    return true;
}
