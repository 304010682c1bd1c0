/*
 * Checks a drawn pattern or a fingerprint for the stored user and reports the `Outcome` through
 * `onEnded`; taking the screen down is left to its owner. Both ways of unlocking meet in `unlock`.
 * Wrong patterns are counted in `defaults()`, so the count carries over to the next launch, until
 * an unlock or `Session::begin` clears it.
 */
#include "signin/lock/GestureUnlockController.h"

#include "core/AppLock.h"
#include "platform/OutsideServices.h"
#include "signin/LoginView.h"
#include "signin/lock/LockKeys.h"
#include "signin/lock/PatternPad.h"
#include "signin/lock/PatternPage.h"

namespace {

constexpr qint64 allowedTries = 5;

Picture avatar()
{
    const QImage stored(env().documentsDir + "/avatar.jpg");
    return stored.isNull() ? Picture("default_avatar") : Picture(stored);
}

/// Enough for its owner to recognise.
QString maskedAccount()
{
    const QString account = env().keychain->login().account;
    // A mobile number keeps its first 3 and last 4 digits; another account keeps its first 2
    // characters, so `marina` becomes `ma****`.
    return LoginView::isMobile(account) ? account.left(3) + "****" + account.right(4) : account.left(2) + "****";
}

bool offersFingerprint()
{
    return unlocksByFingerprint.isOn() && outside().biometrics->isAvailable();
}

} // namespace

void GestureUnlockController::viewDidLoad()
{
    m_page = view()->add<PatternPage>(avatar(), maskedAccount());
    m_page->pin().fill();
    m_page->prompt("请绘制手势密码解锁");
    m_page->pad->onDrawn = [this](const QString& pattern) { return unlockerViewDidFinished(pattern); };
    m_page->addLink("使用密码登录", [this] { notify(onEnded, Outcome::ChosePassword); });
    if (offersFingerprint())
        m_page->addLink("指纹解锁", [this] { askForFingerprint(); });
}

void GestureUnlockController::viewDidAppear(bool)
{
    if (offersFingerprint())
        askForFingerprint();
}

bool GestureUnlockController::unlockerViewDidFinished(const QString& pattern)
{
    // No pattern is this short, so a slip of the finger costs no try.
    if (pattern.size() < PatternPad::minimumPoints) {
        m_page->complain("至少连接4个点，请重新绘制");
        return false;
    }
    if (Patterns::matches(defaults().text(Keys::uid), pattern)) {
        unlock();
        return true;
    }

    // On disk before the user learns of it: killing the app wins no further try.
    const qint64 wrong = defaults().text(Keys::wrongPatterns).integer() + 1;
    defaults().set(Keys::wrongPatterns, wrong);
    defaults().flush();
    // With 3 wrong patterns stored, the next one makes 4 and the message leaves 1 try; the one
    // after makes 5 and ends the lock.
    if (wrong < allowedTries)
        m_page->complain(QString("手势密码错误，还可以再试%1次").arg(allowedTries - wrong));
    else
        notify(onEnded, Outcome::TooManyTries);
    return false;
}

void GestureUnlockController::askForFingerprint()
{
    // The answer may come when the lock is no longer shown, for instance after the user chose the
    // password, and must not unlock then.
    outside().biometrics->authenticate("验证指纹以解锁", this, [this](bool succeeded) {
        if (succeeded && isShown())
            unlock();
    });
}

void GestureUnlockController::unlock()
{
    defaults().remove(Keys::wrongPatterns);
    // Set before the owner is told, because `GestureLockManager` starts a silent login on this
    // outcome.
    defaults().set(Keys::accountLogin, true);
    notify(onEnded, Outcome::Unlocked);
}
