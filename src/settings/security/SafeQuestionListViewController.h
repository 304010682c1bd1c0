/*
 * Declares the question list and the interface through which it returns the choice to the screen
 * that opened it.
 */
#pragma once

#include "core/BaseVC.h"
#include "settings/models/SecurityModels.h"

class SafeQuestionListDelegate : public Listener {
public:
    // Called right before the list pops itself, so an implementation need not close it.
    virtual void getSelectSQDataWithDic(const SecurityQuestion& question) = 0;
};

/// Lets the user pick one of the service's security questions.
class SafeQuestionListViewController : public BaseVC {
public:
    explicit SafeQuestionListViewController(SafeQuestionListDelegate* sqDatadelegate);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;

private:
    void choose(int row);

    Guarded<SafeQuestionListDelegate> sqDatadelegate;
    QList<SecurityQuestion> dataArray;
    // Starts at 0, so the first row carries the mark before any choice.
    int selectRow = 0;
    TableView* listTable = nullptr;
    View* m_noData = nullptr;
};
