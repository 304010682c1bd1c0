/*
 * Shows a fixed confirmation under a tick and offers one button out; it sends no request.
 */
#include "appoint/AppointmentSuccessViewController.h"

#include "appoint/AppointLook.h"
#include "appoint/AppointVC.h"

void AppointmentSuccessViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("预约抢标");
    view()->setBackgroundColor(Colors::bar);

    View* panel = view()->add(Qt::white);
    panel->pin().fillX().top().height(175);
    panel->add<ImageView>("appointsuccess")->pin().size(50, 50).centerX().top(20);
    const auto addLine = [panel](const QString& text, qreal top) {
        panel->add<Label>(text, boldFont(18), Colors::grey66, Qt::AlignHCenter)->pin().fillX().top(top).height(30);
    };
    addLine("您已成功申请预约", 80);
    addLine("平台将自动为您匹配合适的产品!", 110);

    auto* checkRecord = view()->add<Button>("查看记录", boldFont(20));
    checkRecord->setBackgroundColor(AppointLook::amber);
    checkRecord->setCornerRadius(4);
    checkRecord->pin().fillX(10).below(panel, 15).height(40);
    // This goes straight to the zone, past the screens opened in between. A plain pop would show
    // the screen under this one, which is the fallback when the zone is not on the stack.
    checkRecord->onTap = [this] { AppointVC::returnFrom(this); };
}
