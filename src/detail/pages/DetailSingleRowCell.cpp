/*
 * Arranges one reusable table row in four ways: a label with its value, a plain text, a tips line
 * or a button. The arrangements share the same five child views, so each show method first calls
 * clear(), which hides them and restores the label's defaults, and then pins and reveals what it
 * needs. The static height functions measure with the fonts, margins and spacing that the show
 * methods apply, so a change on one side needs the same change on the other.
 */
#include "detail/pages/DetailSingleRowCell.h"

#include "Tools/Colors.h"

namespace {

constexpr qreal margin = 15;
constexpr qreal keyWidth = 100;
constexpr qreal pairFontSize = 12;
constexpr qreal textFontSize = 13;
constexpr qreal lineSpacing = 5;
constexpr qreal padding = 7;

/// Whether the value takes more than two lines beside its label.
bool isLong(const QString& value)
{
    // The value gets what the label and both margins leave: on a screen 320 wide, 320 - 100 - 30 =
    // 190.
    return textSize(value, systemFont(pairFontSize), screenWidth() - keyWidth - 2 * margin).height() >= 35;
}

qreal fullWidthHeight(const QString& text, qreal fontSize, qreal spacing)
{
    // Rounded up so that a fractional text height does not cost the last line its room.
    return std::ceil(textSize(text, systemFont(fontSize), screenWidth() - 2 * margin, spacing).height()) + 2 * padding;
}

} // namespace

DetailSingleRowCell::DetailSingleRowCell()
    : m_line(addLine(Colors::greyE8))
    , m_icon(add<ImageView>("zup_bl"))
    , m_key(add<Label>())
    , m_value(add<Label>("", pairFontSize, Colors::grey66))
    , m_button(add<Button>("查看原项目", 14, Qt::blue))
{
    highlightsWhenPressed = false;
    m_line->pin().fillX(margin);
    m_icon->pin().before(m_key, 2).centerY().size(11, 11);
    m_value->setNumberOfLines(0);
    m_button->setContentAlignment(Qt::AlignLeft);
    m_button->pin().left(margin).width(100).fillY();
    clear();
}

void DetailSingleRowCell::clear()
{
    for (View* part : std::initializer_list<View*>{m_line, m_icon, m_key, m_value, m_button})
        part->hide();
    m_key->setFont(systemFont(pairFontSize));
    m_key->setTextColor(Colors::greyAA);
    m_key->setNumberOfLines(1);
    m_key->setShrinksToFit(true);
    // Drops the horizontal pins of the previous arrangement, since the next one may pin other
    // edges.
    m_key->pin().resetX().fillY();
}

void DetailSingleRowCell::showPair(const QString& key, const QString& value)
{
    clear();
    m_key->setText(key);
    m_key->show();
    m_value->setText(value);
    m_value->show();
    // The same test decides the height in heightForPair, so the row's height and its arrangement
    // agree.
    const bool isStacked = isLong(value);
    m_value->setAlignment(isStacked ? Qt::AlignLeft : Qt::AlignRight);
    m_value->setLineSpacing(isStacked ? lineSpacing : 0);
    if (isStacked) {
        // The label gives up the full height that clear() gave it and keeps only the top 30,
        // leaving the rest to the value.
        m_key->pin().fillX(margin).resetY().top().height(shortHeight);
        m_line->pin().top(shortHeight);
        m_line->show();
        m_value->pin().fillX(margin).top(shortHeight).bottom();
    } else {
        m_key->pin().left(margin).width(keyWidth);
        m_value->pin().left(margin + keyWidth).right(margin).fillY();
    }
}

qreal DetailSingleRowCell::heightForPair(const QString& value)
{
    return shortHeight + (isLong(value) ? fullWidthHeight(value, pairFontSize, lineSpacing) : 0);
}

void DetailSingleRowCell::showText(const QString& text, bool showBottom)
{
    clear();
    m_key->setFont(systemFont(textFontSize));
    m_key->setTextColor(Colors::grey66);
    m_key->setNumberOfLines(0);
    m_key->setText(text);
    m_key->pin().fillX(margin);
    m_key->show();
    m_line->pin().resetY().bottom().height(0.5);
    m_line->setVisible(showBottom);
}

qreal DetailSingleRowCell::heightForText(const QString& text)
{
    return std::max(shortHeight, fullWidthHeight(text, textFontSize, 0));
}

void DetailSingleRowCell::showTips(const QString& tips)
{
    clear();
    m_key->setFont(systemFont(screenWidth() > 320 ? 12 : 10));
    m_key->setTextColor(Colors::green);
    m_key->setText(tips);
    // Measured after font and text are set. The icon and its gap take 13 to the left of the label,
    // so moving the label right by 6 centres the two together.
    m_key->pin().centerX(6).width(std::min(m_key->naturalSize().width() + 1, screenWidth() - 3 * margin));
    m_key->show();
    m_icon->show();
    m_line->pin().top();
    m_line->show();
}

void DetailSingleRowCell::showViewPrjButton(Action onClicked)
{
    clear();
    m_button->onTap = std::move(onClicked);
    m_button->show();
}
