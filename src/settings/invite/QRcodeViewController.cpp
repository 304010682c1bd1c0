#include "settings/invite/QRcodeViewController.h"

#include "core/ShareManager.h"
#include "core/network/FormRequestSerializer.h"
#include "core/web/NewproductWebViewController.h"
#include "platform/WebImageLoader.h"

namespace {

Picture banner()
{
    return screenWidth() > 375 ? "zupfriendiphone6P"
        : screenWidth() > 320  ? "zupfriendiphone6@2x.png"
                               : "zupfriendiphone5@2x.png";
}

StyledText codeText(const QString& code)
{
    return StyledText("推荐码:", Colors::black(0.6f)).append(" ").append(code, Colors::orange);
}

} // namespace

void QRcodeViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("邀请好友");
    greatView();
    bussineDataService::sharedDataService().startHttpRequest({{"size", "215"}}, Api::Share::getInvite, true, {}, false,
                                                             this);
}

void QRcodeViewController::greatView()
{
    auto* page = view()->add<ScrollView>();
    page->pin().fill();
    page->setBackgroundColor(Colors::greyF0);
    page->showsScrollIndicator = false;
    page->alwaysBounceVertical = true;
    auto* picture = page->add<ImageView>(banner());
    picture->pin().fillX().top();
    page->addLine(Colors::greyD8)->pin().below(picture);

    const auto addText = [page](qreal fontSize, const QColor& color, Qt::Alignment alignment, View* above, qreal gap) {
        auto* label = page->add<Label>("", fontSize, color, alignment);
        label->setNumberOfLines(0);
        label->setLineSpacing(3);
        label->pin().fillX(15).below(above, gap);
        return label;
    };
    m_message = addText(13, Qt::black, Qt::AlignHCenter, picture, 22);
    m_lastLine = addText(13, Colors::orange, Qt::AlignHCenter, m_message, 12);
    qrcodeView = page->add<ImageView>(Picture(), ContentMode::AspectFit);
    qrcodeView->setAccessibleName("邀请二维码");
    qrcodeView->pin().size(scaled(145), scaled(145)).centerX().below(m_lastLine, 20);
    m_code = addText(13, Qt::gray, Qt::AlignHCenter, qrcodeView, 12);
    m_code->setText(codeText({}));
    m_description = addText(11, Colors::grey88, Qt::AlignLeft, addButtons(page), 30);
    page->setContentEnd(m_description, 30);
}

View* QRcodeViewController::addButtons(View* page)
{
    auto* share = page->add<Button>("分享到社交媒体", boldFont(18));
    share->setBackgroundImage("RecommdBtnBG@2x");
    share->pin().fillX(53).below(m_code, 24).height(45);
    share->onTap = [this] { btnselect(); };

    auto* invited = page->add<Button>("我的推荐", boldFont(18), Colors::orange);
    invited->setBackgroundColor(Qt::white);
    invited->setBorder(1, Colors::orange);
    invited->setCornerRadius(5);
    invited->pin().matchX(share).below(share, 20).height(45);
    invited->onTap = [this] { tuijianClicked(); };
    return invited;
}

void QRcodeViewController::requestDidFinished(const Answer& answer)
{
    m_invitation = fromJson<InvitationModel>(answer.backData);
    if (!m_invitation.logo.isEmpty())
        WebImageLoader::shared().load(m_invitation.logo, this, [this](const QImage& logo) { m_logo = logo; });
    qrcodeView->setImageUrl(m_invitation.qrcode);
    m_description->setText(m_invitation.desc);
    m_code->setText(codeText(m_invitation.recommend_code));
    QStringList lines = m_invitation.ext_data;
    if (!lines.isEmpty())
        m_lastLine->setText(lines.takeLast());
    m_message->setText(lines.join(QString()));
}

void QRcodeViewController::btnselect()
{
    ShareManager::newfenxiangcaidanWithContent(m_invitation.content, m_logo, m_invitation.title, m_invitation.ur);
}

void QRcodeViewController::tuijianClicked()
{
    push(new NewproductWebViewController("我的推荐", webPageUrl("#/inviteList")));
}
