#pragma once

#include "signin/lock/GestureSetViewController.h"
#include "ui/YCCustomAlertView.h"

class Switch;

/// Turns the pattern on and off and changes it, each after the login password; and the fingerprint, where there is one.
class ChangehandwordViewController : public BaseVC, public YCCustomAlertViewDelegate, public GestureSetSuccessDelegate {
public:
    void viewDidLoad() override;

    void didselectedOkbutton(qint64 tag) override;
    void didselectedcanclebutton(qint64 tag) override;
    void gestureSetSuccess(bool succeeded, const QString& lockText) override;

private:
    enum Wish { SetPattern, RemovePattern, UseFingerprint };

    TableCell* addRow(const QString& title, const Anchor& top);
    Switch* addSwitch(TableCell* row, std::function<void(bool on)> onChanged);
    void showState();
    void askForPassword(Wish wish);
    void grant(Wish wish);

    Switch* m_pattern = nullptr;
    Switch* m_fingerprint = nullptr;
    /// The rows that need a pattern.
    QList<View*> m_patternRows;
    Label* m_note = nullptr;
    QPointer<YCCustomAlertView> m_card;
};
