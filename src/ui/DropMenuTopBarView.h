#pragma once

#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

class DropMenuTopBarViewDelegate : public Listener {
public:
    /// True: open the menu now. False: close it.
    virtual void DropMenuTopBarButtonClickWithShowNavPopViewFlag(bool /*show*/) { }
};

/// The bar that a filter menu drops from: a title with an arrow that points up while the menu is open. Unless it is
/// given another frame it lies at the top, as wide as the screen.
class DropMenuTopBarView : public View {
public:
    static constexpr qreal barHeight = 50;

    DropMenuTopBarView();

    /// With `isPerformAnimation` the arrow turns down, and the next tap opens the menu.
    void resetFramWithTitle(const QString& title, bool isPerformAnimation = false);
    /// Turns the arrow down, for a menu that has closed without a tap on the title.
    void arrowAnimation() { arrowAnimationWithIsDownFlag(true); }
    void arrowAnimationWithIsDownFlag(bool down);

    Guarded<DropMenuTopBarViewDelegate> dropDelegate;
    Label* const titleLabel;
    ImageView* const arrowImg;
    View* const bottomView;
    /// The tap area over title and arrow.
    View* const menuBtn;

private:
    void menuTitleBtnClick();

    bool m_showNavPopView = true;
    qreal m_arrowAngle = 0;
    Animation m_turn;
};
