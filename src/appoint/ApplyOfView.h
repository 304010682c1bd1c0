#pragma once

#include "appoint/AppointForm.h"
#include "platform/Views.h"

class AppointActionBar;
class BottomSheet;

class ApplyOfViewDelegate : public Listener {
public:
    enum class FormButton { Main, Cancel };

    virtual void backContentData(const AppointForm& form, FormButton button) = 0;
};

/// The form of an appointment: product, rate, term and amount. It filters what is typed, and checks nothing.
class ApplyOfView : public View {
public:
    ApplyOfView();

    /// A modification has "取消" and "修改" in place of "立即申请". The term is in days, without its unit.
    void resetContentData(bool isModification, const QString& yearRateText, const QString& timeLimitText,
                          const QString& amountText);

    Guarded<ApplyOfViewDelegate> delegate;

private:
    Label* addCaption(const QString& text, const Anchor& top);
    TextField* addField(Label* caption, const QString& name, const QString& placeholder = {});
    void addProductButton(Label* caption);
    void addRateField(Label* caption);
    void addTermHelp(Label* caption);
    void showProductChosen(bool chosen, const QColor& color);
    /// Opens the wheel of terms.
    void navtitleButtonDown();
    Action reporting(ApplyOfViewDelegate::FormButton button);

    ScrollView* m_page;
    AppointActionBar* m_actions;
    Button* m_productButton = nullptr;
    TextField* m_yearRateTextField = nullptr;
    TextField* m_timeLimitTextField = nullptr;
    TextField* m_amountTextField = nullptr;
    QPointer<BottomSheet> m_termSheet;
};
