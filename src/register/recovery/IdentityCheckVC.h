#pragma once

#include "register/recovery/RecoveryBaseVC.h"

/// A form whose entries the service verifies before it lets the user choose a new password.
class IdentityCheckVC : public RecoveryBaseVC {
public:
    void requestDidFinished(const Answer& answer) override;

protected:
    /// `method` names the check to the request that sets the password.
    IdentityCheckVC(const QString& checkUrl, const QString& method);

    /// A row whose text is sent as `key`; `whenEmpty` asks the user for it.
    FormRow* addEntry(const Picture& icon, const QString& placeholder, const QString& key, const QString& whenEmpty);
    void addVerifyButton(View* above, qreal gap, void (*style)(Button*));
    virtual void clickVerifyButton() { sendCheck({}); }
    /// Sends the entries with these other fields, unless one is empty.
    void sendCheck(Params params);

private:
    struct Entry {
        FormRow* row;
        QString key;
        QString whenEmpty;
    };

    QString m_checkUrl;
    QString m_method;
    QList<Entry> m_entries;
};
