#pragma once

#include "core/BaseVC.h"

class PatternPage;

class GestureSetSuccessDelegate : public Listener {
public:
    /// True with the pattern, to be kept with `Patterns::store`; false when the user went back.
    virtual void gestureSetSuccess(bool succeeded, const QString& lockText) = 0;
};

/// Has a new pattern drawn twice. Present it or push it: it closes itself on both outcomes, then tells its delegate.
class GestureSetViewController : public BaseVC {
public:
    explicit GestureSetViewController(GestureSetSuccessDelegate* delegate = nullptr);

    void viewDidLoad() override;
    void backClicked() override { close({}); }

    Guarded<GestureSetSuccessDelegate> delegate;

private:
    void startOver();
    bool patternDrawn(const QString& pattern);
    void close(const QString& pattern);

    PatternPage* m_page = nullptr;
    Button* m_startOver = nullptr;
    QString m_first;
};
