/*
 * Lists the customer service's telephone, e-mail and QQ group as three fixed rows directly in the
 * view, without a table. The telephone number comes from ServiceTelephone, the other two values
 * from the settings. Only the telephone row has a note and reacts to a tap.
 */
#include "settings/more/ContactServiceViewController.h"

#include "Tools/Colors.h"
#include "core/ServiceTelephone.h"
#include "platform/Views.h"

ContactServiceTableViewCell::ContactServiceTableViewCell(const QString& caption, const QString& value,
                                                         const QString& note)
{
    highlightsWhenPressed = false;
    add<Label>(caption, 15, Colors::grey(125))->pin().left(15).fillY();
    auto* valueLabel = add<Label>(value, 15, note.isEmpty() ? QColor(Qt::black) : QColor(97, 171, 232));
    valueLabel->setShrinksToFit(true);
    // With a note the value moves up by 6 to make room: in a row of 45 it covers 7.5 to 25.5, and
    // the note starts at 26.5.
    valueLabel->pin().right(10).width(168).centerY(note.isEmpty() ? 0 : -6).height(18);
    if (!note.isEmpty())
        add<Label>(note, 9, Colors::grey88)->pin().matchX(valueLabel).below(valueLabel, 1);
    addLine(Colors::greyD8)->pin().bottom();
}

void ContactServiceViewController::viewDidLoad()
{
    setTitle("联系客服");
    view()->setBackgroundColor(Qt::white);
    navigationBar()->setBackgroundColor(Colors::bar);
    // This page derives from ViewController, not BaseVC, and sets up its own bar and return
    // button.
    navigationBar()->setLeftButton("return.png", "返回", [this] { pop(); });

    const auto addRow = [this](int index, const QString& caption, const QString& value, const QString& note = {}) {
        auto* row = view()->add<ContactServiceTableViewCell>(caption, value, note);
        // Rows start at 0, 45 and 90, so indexes must be consecutive to leave no gap.
        row->pin().fillX().top(45 * index).height(45);
        return row;
    };
    View* telephone = addRow(0, "客服电话:", ServiceTelephone::number(), "( 工 作 时 间 9 : 0 0 - 1 8 : 0 0 )");
    telephone->onTap = [this] { ServiceTelephone::offerCall(this); };
    addRow(1, "客服邮箱:", env().settings.value("contact/email"));
    addRow(2, "官方QQ群:", env().settings.value("contact/qq_group"));
}
