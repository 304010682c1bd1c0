#pragma once

/// The keys of the user defaults.
namespace Keys {

using Key = const char* const;

// The signed-in user
/// Flag: signed in during this run.
inline Key accountLogin = "account_login";
inline Key uid = "uid";
inline Key accountName = "account_name";
/// Flag: the user logged out, so nothing signs them in silently.
inline Key loginOutActive = "LOGIN_OUT_ACTIVE";
inline Key identityNo = "identity_no";
inline Key isNew = "isnew";
inline Key isAuthId = "isauthid";
inline Key isPayCodeSet = "ispaycode_set_id";
inline Key isBandBank = "is_band_bank";
inline Key userIsKvp = "user_is_kvp";

// The app lock
/// Object: from a user id to the hash of that user's pattern.
inline Key gestureUnlock = "gesture_unlock_str";

// The shell
inline Key appSwitchBar = "appSwitchBarKey";
inline Key appFirstLoad = "appFirstLoad";
inline Key pushSwitchState = "pushSwitchState";
/// "1" once an activity push has arrived.
inline Key pushActivityTag = "push_activity_tag";

// Start-up
/// The version whose guide has been shown.
inline Key guideVersion = "guide_version_str";
/// The address of the advert for the next start.
inline Key startLaunchImage = "startLaunchImage";
/// Flag: the installation has been reported.
inline Key appLaunchFirst = "appLaunchFirst";

} // namespace Keys

/// The names of the notifications that pass between features.
namespace Notices {

using Name = const char* const;

inline Name showGesture = "ZUP_SHOW_GESTRUE";
inline Name checkVersionUpdate = "checkVersionUpdate";
inline Name gestureLoginSuccess = "gestureloginsuccess";
inline Name loginDismissed = "VIEW_LOGIN_DIS_GESTURE";
inline Name loginPushDetail = "loginpushDeatil";
inline Name productListToDetail = "ProductListToDetail";
inline Name homeCardToDetail = "NewFinancingCardOneViewToDetail";
inline Name payBanHiddenShow = "payBanhiddenShow";
inline Name rewardChosen = "fromInvestShareToReward";
inline Name passwordSuccess = "Password_Success";
inline Name transferSuccess = "transferSuccess";

} // namespace Notices
