#include "core/AppDelegateRequestManager.h"

#include "core/Keys.h"
#include "core/network/PassCipher.h"
#include "platform/Environment.h"

AppDelegateRequestManager& AppDelegateRequestManager::shareAppRequestManager()
{
    return env().shared<AppDelegateRequestManager>();
}

void AppDelegateRequestManager::sendLoginRequestMessage()
{
    const Keychain::Login& login = env().keychain->login();
    if (!login.isComplete())
        return;
    const Params params{
        {"account", login.account}, {"password", PassCipher::encrypt(login.password)}, {"is_hand", "1"}};
    bussineDataService::shareAysnService(Api::Auth::login)
        .startHttpRequest(params, Api::Auth::login, false, {}, true, this);
}

void AppDelegateRequestManager::requestDidFinished(const Answer& answer)
{
    defaults().set(Keys::uid, Text::from(answer.backData["uid"]));
}

void AppDelegateRequestManager::requestFailed(const Answer& answer)
{
    if (answer.wasReceived)
        defaults().set(Keys::accountLogin, false);
    showMessageOf(answer);
}
