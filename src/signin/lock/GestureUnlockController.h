#pragma once

#include "platform/ViewController.h"

class PatternPage;

/// The lock: the stored user's pattern, or their fingerprint, opens it.
class GestureUnlockController : public ViewController {
public:
    enum class Outcome { Unlocked, ChosePassword, TooManyTries };

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    std::function<void(Outcome)> onEnded;

private:
    bool unlockerViewDidFinished(const QString& pattern);
    void askForFingerprint();
    void unlock();

    PatternPage* m_page = nullptr;
};
