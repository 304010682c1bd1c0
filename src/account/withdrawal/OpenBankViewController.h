#pragma once

#include "account/models/BranchModels.h"
#include "core/BaseVC.h"

/// The branches of one bank in one city, with a search. Confirming one announces a BranchChoice and goes back past the
/// city and province lists.
class OpenBankViewController : public BaseVC {
public:
    OpenBankViewController(const QString& bank_code, const QString& province_id, const QString& city_id);

    void viewDidLoad() override;
    void requestDidFinished(const Answer& answer) override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer); }

private:
    View* addSearchBar();
    void requestZhiBankList(const std::optional<QString>& key_word = {});
    void onRightBarItemDown();

    /// Where the branches are looked for.
    BranchChoice m_place;
    QList<OpenBankModel> dataArray;
    int selectRow = 0;
    TextField* searchbar = nullptr;
    TableView* contentTableView = nullptr;
};
