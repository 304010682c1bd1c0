#include "rewards/gold/FinancialGoldInvestRecordVC.h"

#include "Tools/BaseTools/Tools.h"

namespace {

constexpr qreal projectWidth = 110;

class FinancialGoldInvestRecordCell : public FinancialGoldRecordCell {
public:
    FinancialGoldInvestRecordCell()
        : FinancialGoldRecordCell(projectWidth)
    {
    }

    void fill(const FinancialGoldInvestRecordModel& record)
    {
        const QString terms =
            QString("%1/年化%2")
                .arg(Tools::checkNullValueForString(record.muji_day), Tools::checkNullValueForString(record.year_rate));
        showTexts({record.prj_name, terms, record.money, record.yield, record.info});
        const qint64 state = record.status.integer();
        dateLab->setTextColor(state == 1 ? GoldColors::running : state == 2 ? Colors::grey(191) : GoldColors::text);
    }
};

} // namespace

void FinancialGoldInvestRecordVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("投资记录");
    showRecords<FinancialGoldInvestRecordCell>(Api::MyTyjBonus::getMyTyjBonusRecord,
                                               {.firstColumnWidth = projectWidth,
                                                .headings = {"投资项目", "投资金额(元)", "预期收益(元)"},
                                                .totalIcon = "licaijin_wait_earn_img.png",
                                                .totalCaption = "待收收益(元):",
                                                .totalColor = GoldColors::earnings},
                                               waitEarnMoneyStr);
}
