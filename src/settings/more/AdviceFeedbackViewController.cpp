/*
 * Hosts the feedback form and sends what it submits. The form calls postBtnClick() through its
 * delegate; a complete entry becomes a request, whose answer comes back to requestDidFinished(),
 * which shows the server's message and leaves the page.
 */
#include "settings/more/AdviceFeedbackViewController.h"

#include "ui/YCCustomAlertView.h"

void AdviceFeedbackViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("建议反馈");
    view()->setBackgroundColor(Colors::grey(243));
    auto* form = view()->add<AdviceFeedbackView>();
    form->pin().fill();
    // The delegate base is private, so this conversion is possible only inside the class.
    form->delegate = static_cast<AdviceFeedbackViewDelegate*>(this);
    view()->onSwipe(View::Direction::Right, [this] { pop(); });
}

void AdviceFeedbackViewController::postBtnClick(const QString& mobile, const QString& content)
{
    // The checks form one chain, so a submit with both fields empty reports the mobile number
    // alone.
    if (mobile.isEmpty())
        Alert::tell({}, "请输入手机号");
    else if (content.isEmpty())
        Alert::tell({}, "请输入您的留言");
    else
        bussineDataService::sharedDataService().startHttpRequest({{"mobile", mobile}, {"content", content}},
                                                                 Api::Feedback::do_feedback, true, {}, true, this);
}

void AdviceFeedbackViewController::requestDidFinished(const Answer& answer)
{
    using Card = YCCustomAlertView;
    (new Card(Card::Kind::Compact, Card::Icon::Success, {}, {answer.MSG, 12, Card::darkText}, Card::Buttons::None))
        ->customAlertShow();
    pop();
}
