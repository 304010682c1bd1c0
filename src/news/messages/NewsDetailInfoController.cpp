/*
 * Shows one message from the copy it was given and sends no request of its own. The views are
 * stacked in a scroll view, and a reminder of type 31 gets one more button, which leads to the
 * project named in the message.
 */
#include "news/messages/NewsDetailInfoController.h"

#include "core/BusinessTypeManager.h"
#include "core/Routes.h"
#include "ui/ButtonStyles.h"

NewsDetailInfoController::NewsDetailInfoController(const NewsModle& newsModle)
    : newsModle(newsModle)
{
}

void NewsDetailInfoController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    setTitle("消息详情");
    createMainView();
}

void NewsDetailInfoController::createMainView()
{
    const QColor grey(138, 135, 138);
    auto* page = view()->add<ScrollView>();
    page->pin().fill();

    // The time is placed first because the heading's right edge is measured from it. The heading
    // runs from 10 to 55, just where the dividing line begins.
    auto* time = page->add<Label>(newsModle.show_time, 13, grey, Qt::AlignRight);
    time->pin().right(scaled(20)).top(15).height(35);
    auto* heading = page->add<Label>(newsModle.remind_title, 18, grey);
    heading->setNumberOfLines(2);
    heading->pin().left(10).before(time, 8).top(10).height(45);
    page->add(Colors::grey(223))->pin().fillX(10).top(55).height(1);

    auto* text = page->add<Label>(newsModle.remind_message, 15, grey);
    text->setNumberOfLines(0);
    text->setLineSpacing(3);
    text->pin().fillX(10).top(68);

    // Follows the lowest view, so that the scrolling content ends under the button when there is
    // one and under the text otherwise.
    View* last = text;
    if (newsModle.isOpeningReminder()) {
        auto* button = page->add<Button>("查看项目");
        Styles::defaultStyle(button);
        button->pin().fillX(10).below(text, 18).height(45);
        button->onTap = [this] { clickCheackProjBtn(); };
        last = button;
    }
    page->setContentEnd(last, 10);
}

void NewsDetailInfoController::clickCheackProjBtn()
{
    // The flow has to be set before the push, so that it is already in force when the detail
    // screen is made.
    BusinessTypeManager::sharedBusinessManager().injectCurrentType(Flow::fromInvestToDetail);
    push(routes().classicDetail(newsModle.prj_id));
}
