#pragma once

#include "platform/View.h"

class Label;
class TextField;
class TextView;

class AdviceFeedbackViewDelegate : public Listener {
public:
    virtual void postBtnClick(const QString& mobile, const QString& content) = 0;
};

/// The feedback form: a mobile number, and a message with its counter.
class AdviceFeedbackView : public View {
public:
    AdviceFeedbackView();

    Guarded<AdviceFeedbackViewDelegate> delegate;

private:
    View* addBox(qreal top, qreal height);
    void fillMobileBox(View* box);
    void fillMessageBox(View* box);
    void textViewDidChange();
    void changeLabelDes();

    /// The last message that was not too long.
    QString textContent;
    TextField* mobileTextField = nullptr;
    TextView* m_contentTextView = nullptr;
    Label* m_placeholder = nullptr;
    Label* m_counter = nullptr;
};
