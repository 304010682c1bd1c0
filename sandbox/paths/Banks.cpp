/*
 * Looks up banks, provinces, cities and branches, for the routes here and for other code that
 * calls the functions after the anonymous namespace. Banks and regions come from data, while
 * branches are made up on each call from the bank, the city and a fixed list of names. A code that
 * is not found ends in a Refusal with the text that the lookup was given.
 */
#include "sandbox/Banks.h"

#include "sandbox/Router.h"

#include <QJsonArray>

namespace sandbox {
namespace {

QJsonValue entryOf(const QJsonArray& list, const QString& key, const QString& code, const QString& refusal)
{
    for (const QJsonValue& entry : list) {
        if (entry[key] == code)
            return entry;
    }
    throw Refusal{refusal};
}

// Provinces are nested under regions, so they are first gathered in one list, in which the code
// can be found whatever its region.
QJsonArray citiesOf(const QString& provinceCode)
{
    QJsonArray provinces;
    for (const QJsonValue& region : data("regions").toArray()) {
        for (const QJsonValue& province : region["child"].toArray())
            provinces << province;
    }
    const QJsonValue province = entryOf(provinces, "temp_pcode", provinceCode, "省份不存在");
    return province["cities"].toArray();
}

Reply searchBranches(Call& call)
{
    if (call.request["bank_code"].isEmpty())
        throw Refusal{"请先选择银行卡"};
    const auto branches = branchesOf(call.need("bank_code"), call.need("temp_pcode"), call.need("code"));
    QJsonArray found;
    for (const auto& [id, name] : branches.asKeyValueRange()) {
        // An empty keyword is contained in every name and so finds all seven branches.
        if (name.contains(call.request["key_word"].trimmed()))
            found << QJsonObject{{"id", id}, {"bank_name", name}, {"bank_code", call.need("bank_code")}};
    }
    return Reply::ok(found);
}

const Paths paths([](Router& router) {
    router.get("User/bank_list", Access::SignedIn, [](Call&) { return Reply::ok(data("banks")); });
    router.get("PayAccount/getSftCity", Access::SignedIn, [](Call&) { return Reply::ok(data("regions")); });
    router.get("PayAccount/getSftCitysById", Access::SignedIn,
               [](Call& call) { return Reply::ok(citiesOf(call.need("temp_pcode"))); });
    router.post("PayAccount/getBankListByKey", Access::SignedIn, searchBranches);
});

} // namespace

QJsonValue bankWith(const QString& code)
{
    return entryOf(data("banks").toArray(), "code", code, "暂不支持该银行");
}

QString bankName(const QString& bankCode)
{
    return bankWith(bankCode)["name"].toString();
}

QMap<QString, QString> branchesOf(const QString& bankCode, const QString& provinceCode, const QString& cityCode)
{
    const QJsonValue city = entryOf(citiesOf(provinceCode), "code", cityCode, "城市不存在");
    const QString prefix = bankName(bankCode) + city["name_cn"].toString();
    // The number in an id is the map's size before the insertion plus one, so the same bank and
    // city give the same ids each time. Bank "A" and city "10" would give "A101" to "A107".
    QMap<QString, QString> branches;
    for (const char* name : {"分行营业部", "城东支行", "城西支行", "高新支行", "人民路支行", "开发区支行", "其他支行"})
        branches.insert(bankCode + cityCode + QString::number(branches.size() + 1), prefix + name);
    return branches;
}

} // namespace sandbox
