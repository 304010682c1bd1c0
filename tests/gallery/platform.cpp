#include "gallery/Gallery.h"

#include "Tools/Colors.h"
#include "platform/BottomSheet.h"
#include "platform/PageControl.h"
#include "platform/PickerView.h"
#include "platform/Switch.h"
#include "platform/TextView.h"

TEST_F(Gallery, View_controls)
{
    View* card = stage("控件")->add(Qt::white);
    card->setCornerRadius(8, true);
    auto* head = card->add<Label>(StyledText("年化 ").append("8.50", Colors::orange, boldFont(28)).append("% gyp"), 14);
    head->setBackgroundColor(Colors::greyE8);
    head->setPadding(12);
    head->pin().fillX().top().height(44);

    auto* text = card->add<Label>("<b>服务器的文字</b> 永远是纯文本 & 会自动换行,这一段足够长,可以看到第二行。", 14,
                                  Colors::grey66);
    text->setNumberOfLines(0);
    text->pin().fillX(12).below(head, 8);
    auto* field = card->add<TextField>("请输入金额", 15);
    field->setBorder(0.5, Colors::line);
    field->setClearButton(true);
    field->pin().left(12).right(80).below(text, 8).height(36);
    card->add<Switch>("开关", true)->pin().right(12).centerYOn(field);
    auto* notes = card->add<TextView>("请输入意见");
    notes->pin().fillX(8).below(field, 4).height(44);

    auto* button = card->add<Button>("立即投资", 16);
    button->setBackgroundColor(Colors::orange);
    button->setCornerRadius(20);
    button->setAlpha(0.9);
    button->pin().fillX(12).below(notes).height(40);
    auto* dots = card->add<PageControl>(Colors::line, Colors::orange);
    dots->setNumberOfPages(4);
    dots->pin().centerX().below(button, 6);
    auto* picker = card->add<PickerView>();
    picker->pin().fillX().below(dots).height(130);
    picker->setTitles({"工商银行", "建设银行", "招商银行"});
    picker->selectRow(1);
    card->pin().fillX(12).top(12).wrap(picker);
    type("请输入金额", "1000");
}

TEST_F(Gallery, TableView)
{
    auto* table = stage("列表")->add<TableView>();
    table->pin().fill();
    table->separatorColor = Colors::line;
    table->numberOfRows = [](int) { return 30; };
    table->cellForRow = [table](IndexPath path) {
        auto* cell = table->dequeue();
        cell->textLabel()->setText(QString("第 %1 行").arg(path.row + 1));
        cell->detailTextLabel()->setText("说明");
        cell->setShowsArrow(true);
        return cell;
    };
}

TEST_F(Gallery, ActionSheet)
{
    ActionSheet::ask(stage(), "确定退出登录?", {"退出登录", "切换账户"}, "取消", [](int) {});
}

TEST_F(Gallery, ProgressOverlay)
{
    stage();
    ProgressOverlay::showOn(appWindow(), "数据加载中...");
}

TEST_F(Gallery, ShareService)
{
    using Share = ShareService;
    stage();
    outside().share->showMenu({Share::Sms, Share::WeChatSession, Share::WeChatTimeline, Share::SinaWeibo, Share::QQ},
                              {}, {});
}
