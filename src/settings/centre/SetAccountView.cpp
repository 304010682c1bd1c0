#include "settings/centre/SetAccountView.h"

#include "Tools/Colors.h"
#include "core/AppLock.h"
#include "core/Keys.h"
#include "platform/Views.h"
#include "settings/centre/SafetyPopup.h"
#include "settings/centre/SafetyStars.h"
#include "settings/centre/SetAccountTableViewCell.h"

namespace {

constexpr auto noData = "暂无数据";
constexpr auto defaultAvatar = "NewUserHead@2x";

bool isSet(const Text& flag)
{
    return flag.integer() == 1;
}

} // namespace

SetAccountView::SetAccountView(SetAccountViewDelegate* settingsDelegate)
    : View(Colors::grey(243))
    , settingsDelegate(settingsDelegate)
    , m_listTableView(add<TableView>(TableView::Style::Grouped))
{
    TableView* table = m_listTableView;
    table->pin().fill();
    table->showsScrollIndicator = false;
    table->rowHeight = 45;
    table->separatorColor = Colors::greyE8;
    table->setTableHeaderView(makeHeader());
    table->numberOfSections = [] { return 3; };
    table->numberOfRows = [](int section) { return section == 0 ? 3 : 1; };
    table->heightForHeader = [](int) { return 15; };
    table->heightForFooter = [](int section) { return section == settingsRow.section ? 70 : 0; };
    table->cellForRow = [this](IndexPath path) { return makeCell(path); };
    table->didSelectRow = [this](IndexPath path) {
        if (this->settingsDelegate)
            this->settingsDelegate->setAccountViewCellDidSelectWithIndexPath(path);
    };
    table->reloadData();
}

View* SetAccountView::makeHeader()
{
    auto* header = new View;
    header->setFrame(0, 0, screenWidth(), 168);
    View* avatarArea = header->add(Qt::white);
    avatarArea->pin().fillX().top(20).height(98);
    fillAvatarArea(avatarArea);
    View* safetyRow = header->add(Qt::white);
    safetyRow->pin().fillX().below(avatarArea).height(50);
    fillSafetyRow(safetyRow);
    return header;
}

void SetAccountView::fillAvatarArea(View* area)
{
    area->onTap = reporting(&SetAccountViewDelegate::selectCameraSectionClick);
    m_userImageView = area->add<ImageView>(defaultAvatar, ContentMode::AspectFill);
    m_userImageView->setAccessibleName("更换头像");
    m_userImageView->onTap = area->onTap;
    m_userImageView->pin().size(65, 65).left(15).centerY();
    m_userImageView->setCornerRadius(32.5, true);
    m_userImageView->setBorder(1, Qt::white);
    area->add<ImageView>("NewCamera@2x")
        ->pin()
        .right(m_userImageView->rightEdge() + 4)
        .bottom(m_userImageView->bottomEdge() + 2);

    m_mobileLabel = area->add<Label>(noData, 17);
    m_mobileLabel->pin().left(98).right(15).top(20).height(30);
    m_nameLabel = area->add<Label>(noData, 15, Colors::black(0.54f));
    m_nameLabel->setShrinksToFit(true);
    m_nameLabel->pin().matchX(m_mobileLabel).below(m_mobileLabel).height(30);
    m_nameLabel->onTap = reporting(&SetAccountViewDelegate::userNameClick);
}

void SetAccountView::fillSafetyRow(View* row)
{
    row->onTap = [this] { TapGestureWithSafe(); };
    row->addLine(Colors::black(0.12f))->pin().left(20);
    row->add<Label>("安全等级:", 15, Colors::black(0.87f))->pin().left(15).fillY();
    row->add<ImageView>("rightboult")->pin().right(13).centerY();
    m_stars = row->add<SafetyStars>(QSizeF(12.5, 12));
    m_stars->pin().left(row->rightEdge() - 140).centerY();
    m_safeLevelLabel = row->add<Label>("高", 15, Colors::grey(126));
    m_safeLevelLabel->pin().before(m_stars, 10).fillY();
}

void SetAccountView::SetAccountViewAssignValue(const PersonalInfoModel& model)
{
    m_model = model;
    if (model.ava.url_s100.isPresent())
        m_userImageView->setImageUrl(model.ava.url_s100, defaultAvatar);
    m_mobileLabel->setText(model.mobile.orElse(noData));
    m_nameLabel->setText(model.uname.isPresent() ? "CorvennaID:" + model.uname : QString(noData));
    const QMap<QString, QString> grades{{"a", "低"}, {"b", "中"}, {"c", "高"}};
    m_safeLevelLabel->setText(grades.value(model.safe_level_label, m_safeLevelLabel->text()));
    if (model.safe_level.isPresent())
        m_stars->setScore(model.safe_level.integer());
    m_listTableView->reloadData();
}

TableCell* SetAccountView::makeCell(IndexPath path) const
{
    using Cell = SetAccountTableViewCellFristStyle;
    const auto verification = [](const QString& title, const Text& flag, const QString& value) {
        auto* cell = new Cell(title);
        cell->showVerification(isSet(flag), value);
        return cell;
    };
    if (path == mobileRow)
        return verification("手机认证：", m_model.is_mobile_auth, m_model.mobile);
    if (path == emailRow)
        return verification("邮箱认证：", m_model.is_email_auth, m_model.email);
    if (path == passwordsRow)
        return new SetAccountTableViewCellSecondStyle("密码管理");

    Cell* cell =
        path == realNameRow ? verification("实名认证：", m_model.is_id_auth, m_model.real_name) : new Cell("设置");
    cell->highlightsWhenPressed = false;
    cell->arrowImg->setVisible(path != realNameRow || !isSet(m_model.is_id_auth));
    return cell;
}

void SetAccountView::TapGestureWithSafe()
{
    using To = SetAccountViewDelegate;
    const auto pushQuestion = [flag = m_model.is_set_sqa](To* to) { to->PushSafeWithView(flag); };
    const QList<SafetyPopup::Item> items{
        {"手机认证", isSet(m_model.is_mobile_auth), "去认证", reporting(&To::PushiphoneWithView)},
        {"登录密码"},
        {"邮箱认证", isSet(m_model.is_email_auth), "去认证", reporting(&To::PushEmailWithView)},
        {"实名认证", isSet(m_model.is_id_auth), "去认证", reporting(&To::PushVerNameWithView)},
        {"解锁密码", Patterns::has(defaults().text(Keys::uid)), "去开启", reporting(&To::PushDeblockingWithView)},
        {"支付密码", isSet(m_model.is_paypwd_mobile_set), "去设置", reporting(&To::PushPayPasswordWithView)},
        {"安全问题", isSet(m_model.is_set_sqa), "去设置", reporting(pushQuestion)},
    };
    appWindow()->add<SafetyPopup>(m_safeLevelLabel->text(), m_stars->score(), items)->endWith(this);
}

Action SetAccountView::reporting(std::function<void(SetAccountViewDelegate*)> operation)
{
    return [listener = settingsDelegate, operation] {
        if (listener)
            operation(listener.get());
    };
}
