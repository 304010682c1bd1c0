#include "companyplan/JoinCompanyDealView.h"

#include "Tools/BaseTools/Tools.h"
#include "Tools/Colors.h"
#include "core/ServiceTelephone.h"
#include "ui/ButtonStyles.h"

namespace {

const QColor figureBlue{18, 133, 230};
const QColor telephoneAmber{255, 158, 0};
const QColor noticeYellow{255, 255, 222};
const QColor barGrey = Colors::grey(247);
const QColor textGrey = Colors::grey(120);

/// A length designed for a screen 480 high, on this screen.
qreal tall(qreal length)
{
    return std::round(length * screenHeight() / 480);
}

StyledText figure(const QString& before, const Text& number, const QString& unit)
{
    return StyledText(before).append(Tools::checkNullValueForString(number), figureBlue).append(unit);
}

} // namespace

JoinCompanyDealView::JoinCompanyDealView()
{
    showsScrollIndicator = false;
    alwaysBounceVertical = true;
    addForm(addFigures(addBanner()));
    addContact();
    setContentEnd(m_contact);
    onTap = [this] {
        JoinCompanyDealViewShowCompanyCodeAlertViewWithFlag(false);
        companytextfiled->endEditing();
    };
    JoinCompanyDealViewAssignValueWithModel({.company_count = "0", .kvp_user_count = "0"});
    JoinCompanyDealViewShowCompanyCodeAlertViewWithFlag(false);
}

View* JoinCompanyDealView::addBanner()
{
    auto* banner = add<ImageView>("kvp_banner", ContentMode::AspectFill);
    banner->pin().fillX().top().height(tall(130));
    auto* name = banner->add<Label>("Kelvo付", boldFont(scaled(28)), Qt::white);
    name->pin().left(scaled(20)).centerY(-14);
    banner->add<Label>("企业员工专属理财计划", scaled(13), Qt::white)->pin().left(scaled(20)).below(name, 8);
    return banner;
}

View* JoinCompanyDealView::addFigures(View* above)
{
    View* bar = add(barGrey);
    bar->pin().fillX().below(above).height(40);
    auto* divider = bar->add<Label>("丨", 17, Colors::grey(225));
    divider->pin().center();
    companylabel = bar->add<Label>("", 14, textGrey, Qt::AlignHCenter);
    companylabel->pin().left(5).before(divider).fillY();
    stafflabel = bar->add<Label>("", 14, textGrey, Qt::AlignHCenter);
    stafflabel->pin().after(divider).right(5).fillY();
    for (Label* label : {companylabel, stafflabel})
        label->setShrinksToFit(true);
    return bar;
}

void JoinCompanyDealView::addForm(View* above)
{
    auto* heading = add<Label>("员工专属通道", 14, Qt::black, Qt::AlignHCenter);
    heading->pin().fillX().below(above, 10).height(20);

    companytextfiled = add<TextField>("请输入企业代码", 16);
    companytextfiled->setCornerRadius(5);
    companytextfiled->setBorder(0.5, Colors::grey(222));
    companytextfiled->setPadding(8);
    companytextfiled->setKeyboard(TextField::Keyboard::Ascii);
    companytextfiled->setClearButton(true);
    companytextfiled->pin().fillX(10).below(heading, 10).height(tall(35));
    companytextfiled->onReturn = [this] { companytextfiled->endEditing(); };

    codeAlertView = add(noticeYellow);
    codeAlertView->pin().fillX(10).below(companytextfiled).height(30);
    codeAlertView->onTap = [this] { JoinCompanyDealViewShowCompanyCodeAlertViewWithFlag(false); };
    auto* hint = codeAlertView->add<ImageView>("hint");
    hint->pin().size(18, 18).left(5).centerY();
    codeAlertView->add<Label>("您输入的代码匹配不到相关企业，请重新输入!", 12, Colors::orange)
        ->pin()
        .after(hint, 5)
        .right()
        .fillY();

    joinBtn = add<Button>("立即加入", boldFont(18));
    Styles::defaultStyle(joinBtn);
    joinBtn->pin().fillX(10).height(tall(35));
    joinBtn->onTap = [this] { joinBtnSelect(); };
}

void JoinCompanyDealView::addContact()
{
    m_contact = add(barGrey);
    m_contact->pin().fillX().height(tall(110));
    auto* invitation =
        m_contact->add<Label>("企业申请加入Kelvo付计划，请拨打电话进行人工审核", 12, textGrey, Qt::AlignHCenter);
    invitation->pin().fillX().top((tall(110) - 110) / 5 + 2).height(20);
    auto* telephone = m_contact->add<Label>(ServiceTelephone::number(), 18, telephoneAmber, Qt::AlignHCenter);
    telephone->pin().fillX().below(invitation).height(20);
    View* line = m_contact->addLine(Colors::grey(227));
    line->pin().fillX(10).below(telephone, 5);

    const QStringList advantages{"利率更高", "期限灵活", "标的定制", "预约功能"};
    for (int index = 0; index < advantages.size(); ++index) {
        auto* picture = m_contact->add<ImageView>(QString("kvp%1").arg(index));
        picture->pin().size(tall(35), tall(35)).centerX(scaled(80 * index - 120)).below(line, 7);
        m_contact->add<Label>(advantages[index], scaled(12), textGrey)->pin().centerXOn(picture).below(picture, 3);
    }
}

void JoinCompanyDealView::JoinCompanyDealViewAssignValueWithModel(const CompanyDealBaseModel& model)
{
    companylabel->setText(figure("企业已入驻", model.company_count, "家"));
    stafflabel->setText(figure("员工已加入", model.kvp_user_count, "人"));
}

void JoinCompanyDealView::JoinCompanyDealViewShowCompanyCodeAlertViewWithFlag(bool shows)
{
    codeAlertView->setVisible(shows);
    if (shows) {
        codeAlertView->setAlpha(0);
        codeAlertView->animateAlpha(1, 800ms);
    }
    joinBtn->pin().below(shows ? codeAlertView : companytextfiled, 10);
    // At the bottom of the screen, or below it where the notice needs the room.
    const qreal restingTop = screenHeight() - NavigationBar::fullHeight - m_contact->frame().height();
    m_contact->pin().top(std::max(restingTop, joinBtn->frame().bottom() + 10));
}

void JoinCompanyDealView::joinBtnSelect()
{
    if (companyDelegate)
        companyDelegate->joinCompanyDealViewJoinCompanyBtnClickWithCode(companytextfiled->text());
}
