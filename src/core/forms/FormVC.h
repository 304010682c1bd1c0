#pragma once

#include "core/BaseVC.h"
#include "ui/ButtonStyles.h"
#include "ui/FormRow.h"

/// A form: rows one under the other, then a button. The service judges what was typed, and its refusal is shown as it
/// comes.
class FormVC : public BaseVC {
public:
    void viewDidLoad() override;
    void requestFailed(const Answer& answer) override { showMessageOf(answer); }

protected:
    struct ButtonLook {
        qreal gap = 15;
        qreal margin = 15;
        qreal height = 45;
        qreal fontSize = 18;
        void (*style)(Button*) = Styles::defaultStyle;
    };

    // Each goes under what was added last.
    FormRow* addRow(const Picture& icon, const QString& placeholder, qreal height = 45, qreal gap = 15);
    FormRow* addPasswordRow(const Picture& icon, const QString& placeholder, qreal height = 45, qreal gap = 15);
    Button* addButton(const QString& title, const ButtonLook& look, Action action);
    void popOnRightSwipe();

    // Neither sends while the last request to that URL is under way.
    /// A POST under the progress overlay.
    void submit(const QString& url, const Params& params, const QString& HUDText = "正在请求...");
    /// A GET without overlay.
    void ask(const QString& url, const Params& params = {});

private:
    void append(View* part, qreal gap, qreal height);

    View* m_last = nullptr;
};
