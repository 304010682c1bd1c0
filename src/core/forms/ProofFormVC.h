#pragma once

#include "core/forms/FormVC.h"

/// A form on which the user proves who they are, before a forgotten login or pay password is replaced.
class ProofFormVC : public FormVC {
public:
    void requestDidFinished(const Answer& answer) override;

protected:
    ProofFormVC(const QString& checkUrl, const QString& HUDText);

    /// A row whose text is sent as `key`; `whenEmpty` asks the user for it.
    FormRow* addEntry(const Picture& icon, const QString& placeholder, const QString& key, const QString& whenEmpty);
    /// The legal name and the identity card's number.
    void addNameEntries();
    /// The user's security question, and the row for its answer. `loadQuestion` sends the request for it: at once, and
    /// again when the user wants to go on while it is missing.
    void addQuestionEntry(Action loadQuestion);
    void addVerifyButton(const ButtonLook& look);

    virtual void checkPassed(const Answer& answer) = 0;

private:
    struct Entry {
        FormRow* row;
        QString key;
        QString whenEmpty;
    };

    void clickVerifyButton();

    const QString m_checkUrl;
    const QString m_HUDText;
    QList<Entry> m_entries;
    /// Empty on a form without a question.
    Action m_loadQuestion;
    /// The question's id; empty until it has arrived.
    QString codeNum;
    Label* questionLable = nullptr;
};
