/*
 * Shows the variants of the app's alert dialog, then the keyboards, countdowns, button styles and
 * small controls. A dialog needs a staged screen behind it and is shown with its texts given here,
 * without going through the screens that use it. Controls with several looks are laid out together
 * on one page, so that a single picture compares them. Positions are worked out from a loop's
 * index or set by hand, and have to leave the controls clear of each other.
 */
#include "gallery/Gallery.h"

#include "ui/AppCheckBox.h"
#include "ui/ButtonStyles.h"
#include "ui/CountDownTimeView.h"
#include "ui/CustomKeyboardViewNew.h"
#include "ui/CustomNumberboardView.h"
#include "ui/DropdownView.h"
#include "ui/MytextField.h"
#include "ui/NavCustomTitleView.h"
#include "ui/SmsCodeButton.h"
#include "ui/UIUpImageButton.h"
#include "ui/YCCustomAlertView.h"

namespace {

using Dialog = YCCustomAlertView;

// The dialog is an argument, so it is already constructed when `stage()` runs; only showing it has
// to wait for the screen.
void showDialog(Dialog* dialog)
{
    stage();
    dialog->customAlertShow();
}

} // namespace

TEST_F(Gallery, YCCustomAlertView_error)
{
    stage();
    // `showError` makes and shows its dialog itself, so `showDialog()` is not needed here.
    Dialog::showError("提现金额不能大于账户可用余额,请重新输入");
}

TEST_F(Gallery, YCCustomAlertView_question)
{
    Dialog::ask(stage(), {"您真的要取消自动投标吗？后期若再参与，可能需要更长时间的等待", 12, Dialog::darkText},
                "确认取消", "返回", {});
}

TEST_F(Gallery, YCCustomAlertView_compact)
{
    showDialog(new Dialog(Dialog::Kind::Compact, Dialog::Icon::Success, {}, {"提交成功", 12, Dialog::darkText},
                          Dialog::Buttons::None));
}

TEST_F(Gallery, YCCustomAlertView_picture)
{
    showDialog(new Dialog(Dialog::Kind::Picture, Dialog::Icon::Clock, "即将开标", {"距离开标还有5分钟,请做好准备", 14},
                          Dialog::Buttons::One, {}, "确定"));
}

TEST_F(Gallery, YCCustomAlertView_sleeping)
{
    showDialog(new Dialog(Dialog::Kind::Sleeping, Dialog::Icon::None, {}, {"项目君正在休息,请稍后再来", 14},
                          Dialog::Buttons::One, {}, "确定"));
}

TEST_F(Gallery, YCCustomAlertView_register)
{
    // The argument is the JSON that the dialog takes its texts from. The line break in `rule`
    // keeps the two numbered rules on lines of their own.
    showDialog(Dialog::initWithRegister(
        {{"money", 8888},
         {"comment", "体验金已放入您的账户,收益可提现"},
         {"rule", "1. 体验金自发放之日起7天内有效。\n2. 体验金不可提现,产生的收益可在完成首笔投资后提取。"}}));
}

TEST_F(Gallery, YCCustomAlertView_information)
{
    // The heading goes in under `version` and the body under `iphone_remark`, the same keys that
    // the update dialog is given.
    showDialog(Dialog::initWithInformation(
        {{"version", "回购承诺"}, {"iphone_remark", "项目到期未能按时还款的,由担保机构按约定回购全部债权。"}}));
}

TEST_F(Gallery, YCCustomAlertView_password)
{
    showDialog(Dialog::initWithLoginPassword());
}

TEST_F(Gallery, YCCustomAlertView_earnings)
{
    showDialog(Dialog::initWithFinacialGoldAlertView());
}

TEST_F(Gallery, YCCustomAlertView_update)
{
    showDialog(Dialog::initWithUpdateAlertView(
        {{"version", "3.2.0"}, {"iphone_remark", "1. 新增预约投标\n2. 提现支持更多银行\n3. 修复已知问题"}}));
}

TEST_F(Gallery, YCCustomAlertView_realName)
{
    showDialog(Dialog::initWithRealNameAlertView());
}

TEST_F(Gallery, YCCustomAlertView_safeEnsure)
{
    Dialog* dialog =
        Dialog::initWithsafeensureAlertView({{"version", "安全保障"}, {"iphone_remark", "资金由银行全程存管。"}});
    showDialog(dialog);
    // These two steps are not part of `showDialog()`. They come after it, as they act on the
    // dialog once it is up: the backdrop is pinned to the left edge, then the dialog pops in.
    dialog->backdrop()->pin().left();
    dialog->popIn();
}

TEST_F(Gallery, CustomKeyboardViewNew)
{
    (new CustomKeyboardViewNew(stage("金额键盘")))->show();
}

TEST_F(Gallery, CustomNumberboardView)
{
    stage("数字键盘")->add<CustomNumberboardView>()->pin().bottom();
}

TEST_F(Gallery, CountDownTimeView)
{
    View* screen = stage("倒计时");
    // One view for each look: 0 starts through the product list's own method, 1 to 3 each set one
    // flag, and 4 sets none. The flags are set before the countdown starts. Tops run from 10 to
    // 170, so the last view ends at 200, above the buttons at 220.
    for (int look = 0; look < 5; ++look) {
        auto* view = screen->add<CountDownTimeView>();
        view->pin().fillX(20).top(10 + look * 40).height(30);
        view->setBackgroundColor(Qt::white);
        view->ifPrjTableViewCell = look == 1;
        view->ifFinancialDetails = look == 2;
        view->isShowNumCode = look == 3;
        look == 0 ? view->productListCellstartWithCountDownTimes(93725) : view->startWithCountDownTimes(93725);
    }
    auto* ready = screen->add<SmsCodeButton>(SmsCodeButton::Looks{});
    ready->setFrame(20, 220, 130, 36);
    auto* counting = screen->add<SmsCodeButton>(SmsCodeButton::Looks{});
    counting->setFrame(170, 220, 130, 36);
    // Only the second button counts, and it is drawn three seconds on, beside one that was never
    // started.
    counting->startCountdown();
    advance(3s);
}

TEST_F(Gallery, ButtonStyles)
{
    using namespace Styles;
    View* screen = stage("按钮");
    int index = 0;
    // Each style is a function that is applied to the button. `orangeStyle` and `OrangeStyle` are
    // two different ones, so neither is a duplicate to drop.
    for (const auto style :
         {BlueStyle, whiteStyle, orangeStyle, defaultStyle, OrangeStyle, primaryStyle, successStyle, infoStyle,
          warningStyle, dangerStyle, grayStyle, newGrayStyle, greenStyle, TimeStyle, investRecordGreenStyle}) {
        auto* button = screen->add<Button>("确定", 15);
        style(button);
        // Three to a row: index 7 falls in column 1 and row 2, at 113 across before scaling and
        // 110 down. Across, columns are 103 apart and buttons 94 wide, both scaled, so the gaps
        // between them hold on other screen widths. The 15 styles fill five rows.
        button->setFrame(scaled(10 + index % 3 * 103), 10 + index / 3 * 50, scaled(94), 40);
        ++index;
    }
}

TEST_F(Gallery, SmallControls)
{
    View* screen = stage();
    // The title view goes into the navigation bar of the screen on top, so the screen has to be
    // staged first.
    topScreen()->navigationBar()->setTitleView(new NavCustomTitleView("企业经营贷", "20160518001"));
    for (const bool checked : {false, true}) {
        auto* box = screen->add<AppCheckBox>();
        box->setTitle("同意协议");
        box->setFont(systemFont(14));
        box->setTitleColor(Colors::grey66);
        box->setChecked(checked);
        // The unchecked box spans 15 to 115 and the checked one starts at 130, so they stand side
        // by side.
        box->setFrame(checked ? 130 : 15, 10, 100, 30);
    }
    auto* header = screen->add<DropdownView>();
    header->pin().fillX().top(50).height(35);
    header->titleLabel->setText("项目说明");
    screen->add<UIUpImageButton>("相册", "photo_album", 12, Colors::grey66)->setFrame(15, 95, 60, 60);
    auto* field = screen->add<MytextField>("选择时间", 14);
    field->setBackgroundColor(Qt::white);
    field->pin().fillX(5).top(165).height(30);
    field->setLeftView(new ImageView("coustTime", ContentMode::Center));
}
