#pragma once

#include "invest/InvestOperateShareView.h"
#include "invest/quick/QuickInvest.h"
#include "support/Paying.h"

/// What the service answers to a request of the signed-in user.
QJsonValue fetched(const QString& path, const Params& params, bool isPost);

/// What a detail screen would hand its invest bar for this project of the sandbox.
InvestOperateShareManager barSetUp(const QString& projectId);
/// Opens an empty screen with an invest bar for the project, signing the demo investor in if nobody is.
InvestOperateShareView* stageInvestBar(const QString& projectId = sandbox::openProjectId);
/// Opens an empty screen and starts a quick investment in the project from it, as a row's button would.
void stageQuickInvest(const QString& projectId = sandbox::openProjectId);

/// Replaces the amount on the invest bar by tapping its keypad, which stays up.
void enterInvestAmount(const QString& amount);
/// From the invest bar to the pay sheet, or to whatever stops the user on the way.
void askToInvest(const QString& amount);
