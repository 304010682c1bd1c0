#pragma once

#include "platform/Views.h"

/// The row of the project information and of the guarantee page. Each arrangement starts from a cleared cell.
class DetailSingleRowCell : public TableCell {
public:
    static constexpr qreal shortHeight = 30;

    DetailSingleRowCell();

    /// Side by side, or the value under its label when it is long.
    void showPair(const QString& key, const QString& value);
    static qreal heightForPair(const QString& value);
    /// One text across the row.
    void showText(const QString& text, bool showBottom);
    static qreal heightForText(const QString& text);
    /// A centred line with an icon, under a rule.
    void showTips(const QString& tips);
    /// The button that opens the parent project.
    void showViewPrjButton(Action onClicked);

private:
    void clear();

    View* m_line;
    ImageView* m_icon;
    Label* m_key;
    Label* m_value;
    Button* m_button;
};
