#pragma once

#include "rewards/RewardsBaseVC.h"
#include "rewards/gold/FinancialGoldRecordView.h"
#include "rewards/gold/GoldColors.h"

/// A screen that pages through one list of financial-gold records.
template <class Page>
class FinancialGoldRecordVC : public RewardsBaseVC {
public:
    void requestDidFinished(const Answer& answer) override
    {
        const auto page = fromJson<Page>(answer.backData);
        if (page.list)
            m_pager.accept(answer, *page.list, page.total_page.integer());
        else
            m_pager.fail(answer);
    }
    void requestFailed(const Answer& answer) override { m_pager.fail(answer); }

protected:
    /// Builds the table, whose rows are shown by `Cell::fill`, and asks for its first page.
    template <class Cell>
    void showRecords(const QString& url, const FinancialGoldRecordView::Look& look, const QString& total)
    {
        view()->setBackgroundColor(GoldColors::background);
        auto* recordView = view()->template add<FinancialGoldRecordView>(look, total);
        recordView->pin().fill();
        m_pager.attach(recordView->contentTableView, recordView->nodataNoticeView);
        m_pager.template fillCells<Cell>(&Cell::fill);
        serve(m_pager, url);
        m_pager.refresh();
    }

private:
    Pager<typename decltype(Page::list)::value_type::value_type> m_pager;
};
