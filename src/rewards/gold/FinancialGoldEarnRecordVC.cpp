#include "rewards/gold/FinancialGoldEarnRecordVC.h"

namespace {

constexpr qreal sourceWidth = 140;

class FinancialGoldEarnRecordCell : public FinancialGoldRecordCell {
public:
    FinancialGoldEarnRecordCell()
        : FinancialGoldRecordCell(sourceWidth)
    {
    }

    void fill(const FinancialGoldEarnRecordModel& record)
    {
        static const QMap<qint64, std::pair<QString, QColor>> states{
            {1, {"使用中", GoldColors::running}}, {2, {"已使用", {36, 125, 196}}}, {3, {"已过期", {255, 110, 54}}}};
        const auto [state, color] = states.value(record.mstatus.integer(), {{}, Qt::black});
        showTexts({record.source, record.ctime, record.money, state, record.tyj_time_limit});
        stateLab->setTextColor(color);
    }
};

} // namespace

void FinancialGoldEarnRecordVC::viewDidLoad()
{
    BaseVC::viewDidLoad();
    setTitle("获得记录");
    showRecords<FinancialGoldEarnRecordCell>(Api::MyTyjBonus::getMyBonusList,
                                             {.firstColumnWidth = sourceWidth,
                                              .headings = {"来源/获得时间", "金额(元)", "状态/有效期"},
                                              .totalIcon = "licaijin_own_money_img.png",
                                              .totalCaption = "拥有理财金(元):",
                                              .totalColor = {255, 133, 0}},
                                             ownMoneyStr);
}
