/*
 * Shows the lock settings and guards changes to them with the login password. A tap becomes a
 * `Wish`, which travels as the tag of the password card and comes back to `didselectedOkbutton`;
 * only a matching password hands it to `grant`. `showState` sets the switches from what is stored,
 * both before the password is asked for and after a wish has been carried out. Turning the
 * fingerprint off is the one change that skips the card.
 */
#include "signin/lock/ChangehandwordViewController.h"

#include "core/AppLock.h"
#include "platform/OutsideServices.h"
#include "platform/Switch.h"
#include "signin/lock/LockKeys.h"

void ChangehandwordViewController::viewDidLoad()
{
    BaseVC::viewDidLoad();
    const bool hasFingerprint = outside().biometrics->isAvailable();
    setTitle(hasFingerprint ? "手势、指纹解锁" : "手势解锁");

    TableCell* pattern = addRow("手势密码", view()->topEdge() + 12);
    m_pattern = addSwitch(pattern, [this](bool on) { askForPassword(on ? SetPattern : RemovePattern); });

    TableCell* change = addRow("修改手势密码", pattern->bottomEdge() + 1);
    change->setShowsArrow(true);
    change->onTap = [this] { askForPassword(SetPattern); };
    m_patternRows << change;

    if (hasFingerprint) {
        TableCell* fingerprint = addRow("指纹解锁", change->bottomEdge() + 1);
        // Turning the fingerprint off needs no password, because the pattern stays in force.
        m_fingerprint = addSwitch(
            fingerprint, [this](bool on) { on ? askForPassword(UseFingerprint) : unlocksByFingerprint.set(false); });
        m_patternRows << fingerprint;
    }

    m_note = view()->add<Label>("开启后，启动应用或离开较久后返回时需要解锁，解锁即可自动登录。", 13, Colors::grey99);
    m_note->setNumberOfLines(0);
    m_note->setLineSpacing(4);
    m_note->pin().fillX(15);
    showState();
}

TableCell* ChangehandwordViewController::addRow(const QString& title, const Anchor& top)
{
    auto* row = view()->add<TableCell>();
    row->pin().fillX().top(top).height(50);
    row->textLabel()->setText({title, Colors::grey33, systemFont(15)});
    return row;
}

Switch* ChangehandwordViewController::addSwitch(TableCell* row, std::function<void(bool)> onChanged)
{
    auto* control = row->add<Switch>(row->textLabel()->text());
    control->pin().right(15).centerY();
    control->onChanged = std::move(onChanged);
    return control;
}

void ChangehandwordViewController::showState()
{
    const bool isOn = Patterns::has(defaults().text(Keys::uid));
    m_pattern->setOn(isOn);
    if (m_fingerprint)
        m_fingerprint->setOn(unlocksByFingerprint.isOn());
    for (View* row : std::as_const(m_patternRows))
        row->setVisible(isOn);
    // The last row is the fingerprint where the device has one and the change row otherwise.
    // Without a pattern these rows are hidden, so the note moves up under the switch.
    m_note->pin().below(isOn ? m_patternRows.last() : m_pattern->superview(), 12);
}

void ChangehandwordViewController::askForPassword(Wish wish)
{
    showState(); // a switch moves only once its wish has been granted
    m_card = YCCustomAlertView::initWithLoginPassword();
    m_card->customAlertDelegate = this;
    m_card->alertTag = wish;
    m_card->customAlertShow();
}

void ChangehandwordViewController::didselectedOkbutton(qint64 tag)
{
    // The entry is compared with the login in the keychain, so no request is made. An empty or
    // wrong one leaves the card open for another try.
    const QString typed = m_card->password();
    if (typed.isEmpty()) {
        Alert::tell({}, "请输入登录密码");
    } else if (typed != env().keychain->login().password) {
        Alert::tell({}, "登录密码错误");
    } else {
        m_card->customAlertDisappear();
        grant(Wish(tag));
    }
}

void ChangehandwordViewController::didselectedcanclebutton(qint64)
{
    m_card->customAlertDisappear();
}

void ChangehandwordViewController::grant(Wish wish)
{
    switch (wish) {
    case SetPattern:
        return push(new GestureSetViewController(this));
    case RemovePattern:
        // The fingerprint only stands in for a pattern, and its row hides without one, so it is
        // turned off too. Marking the offer as declined keeps `GestureLockManager` from proposing
        // a pattern to someone who has just removed theirs.
        Patterns::remove(defaults().text(Keys::uid));
        unlocksByFingerprint.set(false);
        declinedPattern.set(true);
        return showState();
    case UseFingerprint:
        // A failed check stores the choice as off, and `showState` then sets the switch to match.
        return outside().biometrics->authenticate("验证指纹以开启指纹解锁", this, [this](bool succeeded) {
            unlocksByFingerprint.set(succeeded);
            showState();
        });
    }
}

void ChangehandwordViewController::gestureSetSuccess(bool succeeded, const QString& lockText)
{
    // Going back leaves an earlier pattern in force, since nothing is stored or removed before the
    // new one is complete.
    if (succeeded)
        Patterns::store(defaults().text(Keys::uid), lockText);
    showState();
}
