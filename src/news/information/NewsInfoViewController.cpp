/*
 * Shows an article in a web view and steps to its neighbours without leaving the screen. Loading,
 * stepping back and stepping on all go through requestData; the answer fills the page and hands
 * each neighbour button its new id. Two ids are kept apart: the one last asked for, which decides
 * whether an answer is still wanted, and the one on show, which sharing uses.
 */
#include "news/information/NewsInfoViewController.h"

#include "Tools/BaseTools/Tools.h"
#include "core/ShareManager.h"
#include "platform/WebView.h"

namespace {

const QColor headlineBlue(81, 147, 213);
const QColor stepOrange(253, 154, 9);
const QColor shareGreen(118, 208, 51);

} // namespace

NewsInfoViewController::NewsInfoViewController(const QString& newsId, bool ifPushMsg)
    : news_id(newsId)
    , ifPushMsg(ifPushMsg)
{
}

void NewsInfoViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    view()->setBackgroundColor(Colors::grey(243));

    titleLabel = view()->add<Label>("", 15, headlineBlue, Qt::AlignHCenter);
    titleLabel->setBackgroundColor(Qt::white);
    titleLabel->setNumberOfLines(2);
    titleLabel->setPadding(10);
    titleLabel->pin().fillX().top().height(45);

    View* border = view()->add(Colors::greyD8);
    contentWebView = border->add<WebView>();
    contentWebView->pin().fillX().fillY(1);

    // The actions read the neighbour's id when tapped, not now, so they follow each article that
    // is loaded.
    prev.button = addButton("上一篇", stepOrange, [this] { requestData(prev.id); });
    next.button = addButton("下一篇", stepOrange, [this] { requestData(next.id); });
    Button* share = addButton("分享给好友", shareGreen, [this] { clickShareBtn(); });
    share->setTitleColor(Colors::greyAA, Button::Highlighted);

    // The 60 is a margin of 20 on both sides and a gap of 20 between the buttons: a screen 360
    // wide gives two buttons of 150, from 20 to 170 and from 190 to 340.
    const qreal halfWidth = (screenWidth() - 60) / 2;
    // The layout hangs from the bottom up: the neighbour buttons rest on the share button, and the
    // web view's border takes what is left under the title.
    share->pin().fillX(20).bottom(21);
    prev.button->pin().left(20).width(halfWidth).above(share, 10);
    next.button->pin().right(20).width(halfWidth).above(share, 10);
    border->pin().fillX().below(titleLabel).above(prev.button, 20);

    requestData(news_id);
}

Button* NewsInfoViewController::addButton(const QString& title, const QColor& color, Action action)
{
    auto* button = view()->add<Button>(title);
    button->setBackgroundColor(color);
    button->setCornerRadius(4);
    button->pin().height(45);
    button->onTap = std::move(action);
    return button;
}

void NewsInfoViewController::requestData(const QString& id)
{
    // A neighbour's id is empty until an answer has brought one, so a tap before that does
    // nothing.
    if (id.isEmpty())
        return;
    // news_id is left alone until the answer is there, so a failed request does not change which
    // article is shared.
    m_wantedId = id;
    bussineDataService::sharedDataService().startHttpRequest({{"device_no", Tools::getIdfa()}, {"news_id", id}},
                                                             Api::Public::getNewsContent, false, {}, false, this);
}

void NewsInfoViewController::clickShareBtn()
{
    // While one share request is under way, further taps are ignored.
    if (!news_id.isEmpty() && !bussineDataService::isUnderWay(Api::Share::getNews, this))
        bussineDataService::sharedDataService().startHttpRequest({{"id", news_id}}, Api::Share::getNews, false, {},
                                                                 true, this);
}

void NewsInfoViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::Share::getNews) {
        if (answer.backData.isString())
            ShareManager::fenxiangcaidanWithContent(answer.backData.toString(), {}, "Corvenna");
    } else if (answer.params["news_id"] == m_wantedId) {
        // Only the article last asked for gets here. After a tap on the previous and then on the
        // next article, the answer for the previous one is dropped, whichever arrives first.
        news_id = m_wantedId;
        showArticle(answer.backData);
    }
}

void NewsInfoViewController::requestFailed(const Answer& answer)
{
    // A failed share request shows no message here, and a failed article leaves the present one on
    // screen.
    if (answer.busineCode == Api::Public::getNewsContent)
        showMessageOf(answer);
}

void NewsInfoViewController::showArticle(const QJsonValue& article)
{
    // A missing text is shown as empty, lest the last article's stand in for it.
    titleLabel->setText(article["title"].toString());
    contentWebView->loadHtml(article["content"].toString());
    prev.update(article["page"]["prev"]);
    next.update(article["page"]["next"]);
}

void NewsInfoViewController::Neighbour::update(const QJsonValue& newId)
{
    if (!newId.isString())
        return;
    id = newId.toString();
    // An id of "0" means there is no neighbour: the button turns grey and is disabled, whereas
    // "57" makes it orange and enabled.
    const bool exists = Text(id).integer() != 0;
    button->setEnabled(exists);
    button->setBackgroundColor(exists ? stepOrange : Colors::grey(128));
}

void NewsInfoViewController::backClicked()
{
    if (ifPushMsg)
        dismiss();
    else
        pop();
}
