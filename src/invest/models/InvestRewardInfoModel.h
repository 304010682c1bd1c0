#pragma once

#include "platform/Json.h"

/// The values of "reward_type".
namespace RewardType {
inline constexpr auto none = "0";
inline constexpr auto redPacket = "1";
inline constexpr auto fullReduction = "2";
inline constexpr auto rateCoupon = "3";
} // namespace RewardType

/// One reward, as a commit names it. Ids are unique only within a type, and the red packet has none.
struct RewardChoice {
    QString reward_type = RewardType::none;
    QString reward_id;
    friend bool operator==(const RewardChoice&, const RewardChoice&) = default;
};

struct HongBaoModel {
    Text amount, benxi, remain_money, reward_type, total_rate;
    JSON_FIELDS(amount, benxi, remain_money, reward_type, total_rate)
};

/// A coupon. A rate coupon is known by `id` and ends on `expire_date`; a full-reduction coupon by `reward_id`, and on
/// `expire_time`.
struct JixXiSingleModel {
    Text amount, benxi, end_time, expire_date, expire_time, id, reward_id, rate, remain_money, reward_name;
    Text reward_type, total_rate;
    JSON_FIELDS(amount, benxi, end_time, expire_date, expire_time, id, reward_id, rate, remain_money, reward_name,
                reward_type, total_rate)
};

struct JiaXiModel {
    Text amount, benxi, guo_qi, huo_de, original_num, rate, reward_id, reward_name, reward_type, total_rate;
    QList<JixXiSingleModel> list;
    JSON_FIELDS(amount, benxi, guo_qi, huo_de, original_num, rate, reward_id, reward_name, reward_type, total_rate,
                list)
};

/// The figures of the investment without any reward.
struct NoUseModel {
    Text benxi, remain_money, reward_type, total_rate;
    JSON_FIELDS(benxi, remain_money, reward_type, total_rate)
};

/// The rewards on offer for one investment, each with the figures that it leads to, and the one that is chosen.
struct InvestRewardInfoModel {
    Text reward_type, reward_id;
    std::optional<HongBaoModel> hongbao;
    std::optional<JixXiSingleModel> manjian_ticket;
    JiaXiModel jiaxi;
    NoUseModel no_use;
    Text amount, benxi, remain_money, reward_name, total_rate;
    JSON_FIELDS(reward_type, reward_id, hongbao, manjian_ticket, jiaxi, no_use, amount, benxi, remain_money,
                reward_name, total_rate)

    RewardChoice choice() const { return {reward_type.orElse(RewardType::none), reward_id}; }
};
