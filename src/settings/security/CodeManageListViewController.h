#pragma once

#include "core/BaseVC.h"
#include "settings/models/SecurityModels.h"

/// Shows the state of the user's four protections, and leads to the screen that sets or changes each.
class CodeManageListViewController : public BaseVC {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer); }

private:
    struct Row {
        QString title;
        QString detail;
        bool isSet = false;
        Action open;
    };

    void showRows();
    /// The ways to replace the pay password that this user has.
    QStringList authInfoArray() const;

    CodeManageListModel codeModel;
    QList<QList<Row>> m_sections;
    TableView* listTableView = nullptr;
};
