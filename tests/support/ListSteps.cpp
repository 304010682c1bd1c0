/*
 * Works the paged list in view by real drags and reads back what was loaded. The pulls set the
 * offset to an edge first, since a drag from mid-list would merely scroll it.
 */
#include "support/ListSteps.h"

#include "ui/SwipeLoadListView.h"

void pullDown()
{
    auto* list = onScreen<SwipeLoadListView>();
    list->setContentOffset({});
    drag(list, {0, 220});
}

void pullUp()
{
    auto* list = onScreen<SwipeLoadListView>();
    list->setContentOffset(list->offsetRange().bottomLeft());
    drag(list, {0, -220});
}

qsizetype rowCount()
{
    return onScreen<SwipeLoadListView>()->numberOfRows(0);
}

QStringList pagesAsked(const QString& action, const QString& typeField, const QString& pageField)
{
    QStringList asked;
    // Type "3" on page "2" becomes "3/2".
    for (const sandbox::Request& request : sent(action))
        asked << request[typeField] + '/' + request[pageField];
    return asked;
}
