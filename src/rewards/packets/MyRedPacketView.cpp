/*
 * Lays a paged list and its empty view over each other, ties both to the pager, and passes a row's
 * request for its rules on to the delegate.
 */
#include "rewards/packets/MyRedPacketView.h"

#include "Tools/Colors.h"
#include "rewards/packets/MyRedPacketCell.h"
#include "ui/NoDataAlertView.h"

MyRedPacketView::MyRedPacketView()
{
    auto* dataTableView = add<SwipeLoadListView>();
    dataTableView->pin().fill();
    dataTableView->rowHeight = MyRedPacketCell::rowHeight;
    dataTableView->separatorColor = Colors::line;
    dataTableView->separatorInset = 16; // clear of the time line
    auto* emptyView = add<NoDataAlertView>();
    emptyView->pin().fill();

    pager.attach(dataTableView, emptyView);
    pager.fillCells<MyRedPacketCell>([this](MyRedPacketCell* cell, const MyRedPacketModel& record) {
        cell->myRedPacketCellAssignValueWithModel(record);
        // The record is captured by value and the handler set at each fill, so a reused cell
        // reports the record it shows now.
        cell->onLookRules = [this, record] {
            if (packetViewDelegate)
                packetViewDelegate->myRedPacketViewLookRules(record);
        };
    });
}
