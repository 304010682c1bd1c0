#pragma once

#include "platform/Pictures.h"
#include "platform/View.h"

class Button;
class Label;
class PatternPad;

/// What setting a pattern and unlocking with it share: a picture, a heading, a hint, the pad and a row of links.
class PatternPage : public View {
public:
    PatternPage(const Picture& picture, const QString& heading);

    void prompt(const QString& text);
    void complain(const QString& text);
    /// The links share the bottom row.
    Button* addLink(const QString& title, Action action);

    PatternPad* const pad;

private:
    Label* m_hint;
    QList<Button*> m_links;
};
