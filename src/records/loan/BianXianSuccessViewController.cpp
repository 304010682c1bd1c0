/*
 * Shows the outcome of a published loan and leads back out of the steps. A further loan is
 * prepared by a request whose answer refills the form still lying in the stack; going back skips
 * the form and the review.
 */
#include "records/loan/BianXianSuccessViewController.h"

#include "core/Keys.h"
#include "platform/Notifications.h"
#include "records/loan/BianXianFirstViewController.h"
#include "ui/NavCustomTitleView.h"

namespace {

/// The form, the review and this screen.
constexpr qsizetype stepCount = 3;

} // namespace

BianXianSuccessViewController::BianXianSuccessViewController(const BianXianSuccessModel& successModel)
    : successModel(successModel)
{
}

void BianXianSuccessViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    // Splits the name at its dashes for the two texts of the title. Without a dash the second text
    // is empty, and of "A-B-C" the C is not shown.
    const QStringList name = successModel.prj_name.split('-');
    navigationBar()->setTitleView(new NavCustomTitleView(name.value(0), name.value(1)));
    auto* content = view()->add<BianXianSuccessView>(successModel);
    content->pin().fill();
    content->successDelegate = this;
}

void BianXianSuccessViewController::continueTransfer()
{
    BianXianFirstViewController::requestPreparation(this, successModel.prj_order_id);
}

void BianXianSuccessViewController::requestDidFinished(const Answer& answer)
{
    NavigationController* stack = navigationController();
    auto* form = stack ? stack->find<BianXianFirstViewController>() : nullptr;
    if (!form)
        return;
    // Set before the pop, because the form fills its fields from the model when it appears.
    // Without an object the form returns with its earlier model.
    if (answer.backData.isObject())
        form->model = fromJson<BianXianFirstModel>(answer.backData);
    stack->popToViewController(form);
}

void BianXianSuccessViewController::backClicked()
{
    NavigationController* stack = navigationController();
    if (!stack || stack->viewControllers().size() <= stepCount)
        return pop();
    Notifications::post(Notices::transferSuccess);
    const QList<ViewController*>& screens = stack->viewControllers();
    // Counts back over the steps from the top: with five screens the index is 5 - 1 - 3 = 1. The
    // check above leaves at least four screens, so the index cannot fall below 0.
    ViewController* recordList = screens[screens.size() - 1 - stepCount];
    stack->popToViewController(recordList);
}
