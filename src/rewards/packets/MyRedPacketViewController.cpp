/*
 * Loads the pages of red-packet movements into the list and opens a record's rules on request.
 * Both kinds of answer come back through the same handlers, which tell them apart by busineCode: a
 * page goes to the pager, a text opens as a panel over the screen.
 */
#include "rewards/packets/MyRedPacketViewController.h"

#include "rewards/packets/MyRedPacketRulesAlertView.h"

void MyRedPacketViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    m_list = view()->add<MyRedPacketView>();
    m_list->pin().fill();
    m_list->packetViewDelegate = this;

    serve(m_list->pager, Api::MyBonus::getMyBonusList);
    m_list->pager.refresh();
}

void MyRedPacketViewController::myRedPacketViewLookRules(const MyRedPacketModel& record)
{
    // All three values go into the request, so a record that lacks one asks for nothing. A tap
    // while a rules request is under way is dropped too, so quick taps don't stack panels.
    const bool hasRules = record.ext.rule_id.isPresent() && record.obj_id.isPresent() && record.obj_type.isPresent();
    if (hasRules && !bussineDataService::isUnderWay(Api::MyBonus::getBonusRule, this)) {
        get(Api::MyBonus::getBonusRule,
            {{"rule_id", record.ext.rule_id}, {"obj_type", record.obj_type}, {"obj_id", record.obj_id}});
    }
}

void MyRedPacketViewController::requestDidFinished(const Answer& answer)
{
    if (answer.busineCode == Api::MyBonus::getMyBonusList)
        showPage(answer);
    else if (answer.backData.isString())
        view()->add<MyRedPacketRulesAlertView>(answer.backData.toString())->pin().fill();
}

// A rules request that fails leaves the list as it is.
void MyRedPacketViewController::requestFailed(const Answer& answer)
{
    if (answer.busineCode == Api::MyBonus::getMyBonusList)
        m_list->pager.fail(answer);
}

void MyRedPacketViewController::showPage(const Answer& answer)
{
    auto page = fromJson<MyRedPacketListModel>(answer.backData);
    // An answer that is no page ends the list, and keeps the rows even when it was to refresh them.
    if (!answer.backData.isObject() && answer.page() == 1)
        page.list = m_list->pager.rows();
    m_list->pager.accept(answer, page.list, page.total_page.integer());
}
