#pragma once

#include "market/models/ListedProject.h"
#include "platform/TableView.h"

class Button;
class CircleProgressView;
class CountDownTimeView;

/// A project's card in the lists that invest directly. Its ring is a button, which invests or, until the project
/// opens, sets a reminder.
class QuickInvestCell : public TableCell {
public:
    static constexpr qreal rowHeight = 125;

    QuickInvestCell();

    void fill(const ListedProject& project);

    Action onInvest;
    Action onRemind;
    CircleProgressView* ring = nullptr;

private:
    void addHeading(View* area);
    void addStatus(View* area);
    void addFigures(View* area);
    void addFooter(View* panel, View* area);

    void showHeading();
    void showMarks();
    void showStatus();

    ListedProject m_project;
    Label* m_name = nullptr;
    Label* m_term = nullptr;
    ImageView* m_activityIcon = nullptr;
    ImageView* m_activityBadge = nullptr;
    ImageView* m_newcomerMark = nullptr;
    Label* m_rate = nullptr;
    Label* m_limit = nullptr;
    Label* m_centre = nullptr;
    ImageView* m_finishedMark = nullptr;
    Button* m_button = nullptr;
    Label* m_leftFooter = nullptr;
    Label* m_rightFooter = nullptr;
    CountDownTimeView* m_countdown = nullptr;
};
