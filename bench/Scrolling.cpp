#include "Measure.h"
#include "core/Routes.h"
#include "support/AppTest.h"

namespace {

/// Repeats the rows of the first list of objects in the value.
QJsonValue withRows(const QJsonValue& value, int count)
{
    if (const QJsonArray given = value.toArray(); !given.isEmpty() && given.first().isObject()) {
        QJsonArray rows;
        for (int row = 0; row < count; ++row)
            rows << given[row % given.size()];
        return rows;
    }
    QJsonObject object = value.toObject();
    for (const QString key : {"data", "list"}) {
        if (object.contains(key))
            object[key] = withRows(object[key], count);
    }
    return value.isObject() ? object : value;
}

/// The times of the frames of a brisk scroll, down and up again from the middle of the list.
QList<double> scrollFrames(const QString& action, int rows, const ::Action& openList)
{
    AppTest::current().quit();
    signIn();
    service().script(action, Fault::edited([rows](QJsonObject& all) { all["data"] = withRows(all["data"], rows); }));
    openList();
    auto* table = onScreen<TableView>();
    if (table->numberOfRows(0) != rows)
        throw std::runtime_error("The list did not take its rows");
    table->scrollToRow({0, rows / 2});
    settle();

    QList<double> times;
    for (int frame = 0; frame < 1000; ++frame) {
        const double began = stopwatch();
        table->wheelTurned({0, frame / 125 % 2 ? 30.0 : -30.0});
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        times << stopwatch() - began;
    }
    return times;
}

void measure(const QString& name, const QString& action, const ::Action& openList)
{
    // In turns, so that a change in the machine's load falls on both.
    QList<double> few, many;
    for (int round = 0; round < 2; ++round) {
        few += scrollFrames(action, 100, openList);
        many += scrollFrames(action, 10'000, openList);
    }
    report(name + "_frame", percentile(few, 0.99));
    report(name + "_growth", percentile(many, 0.5) / percentile(few, 0.5));
}

} // namespace

using Scrolling = AppTest;

TEST_F(Scrolling, Projects)
{
    measure("projects", "Invest/plist", [] { tap("项目"); });
}

TEST_F(Scrolling, Records)
{
    measure("records", "FinancList/ilist", [] { pushScreen(routes().investRecordList()); });
}
