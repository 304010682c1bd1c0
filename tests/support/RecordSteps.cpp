/*
 * Prepares answers for the record screens and walks through a liquidation up to the pay sheet. The
 * steps build on each other: the list, then the form of its first card, then the amounts and the
 * password.
 */
#include "support/RecordSteps.h"

#include <QJsonDocument>

void scriptData(const QString& action, const QByteArray& json)
{
    // The brackets let a bare value through as well: 5 is parsed as [5], and element 0 gives 5
    // back.
    const QJsonValue data = QJsonDocument::fromJson('[' + json + ']')[0];
    service().script(action, Fault::edited([data](QJsonObject& envelope) { envelope["data"] = data; }));
}

void openLiquidationList(const QString& state)
{
    tap("变现管理");
    tap(state);
}

void openLiquidationForm()
{
    openLiquidationList("可变现");
    tap(onFirstCard("立即变现"));
}

void prepareLiquidation(const QString& rate, const QString& amount)
{
    type("变现利率", rate);
    type("变现金额", amount);
    tap("确定");
    tap("提交借款申请");
    enterPayPassword();
}

View* onFirstCard(const QString& name)
{
    // Only the topmost card is searched, because other cards may carry a control of the same name.
    for (View* view : cardsOnScreen<TableCell>().first()->findAll()) {
        if (view->spokenName() == name)
            return view;
    }
    throw std::runtime_error("The first card has no " + name.toStdString());
}

QStringList textsOf(const View* view)
{
    QStringList texts;
    for (const View* part : view->findAll()) {
        if (part->isVisible() && !part->shownText().isEmpty())
            texts << part->shownText();
    }
    return texts;
}
