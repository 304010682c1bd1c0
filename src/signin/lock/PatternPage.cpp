/*
 * Builds the page from the bottom edge upwards: the pad is pinned to the bottom, and the hint, the
 * heading and the picture are each pinned above the one before, so moving the pad moves them all.
 * Prompts and complaints share the one hint label, so a new text replaces the last.
 */
#include "signin/lock/PatternPage.h"

#include "Tools/Colors.h"
#include "platform/Views.h"
#include "signin/lock/PatternPad.h"

PatternPage::PatternPage(const Picture& picture, const QString& heading)
    : View(Qt::white)
    , pad(add<PatternPad>())
{
    const bool isShort = screenHeight() < 568;
    const qreal side = isShort ? 250 : screenWidth() * 0.82;
    pad->pin().size(side, side).centerX().bottom(isShort ? 52 : screenHeight() * 0.14);

    m_hint = add<Label>("", 14, Colors::grey88, Qt::AlignHCenter);
    m_hint->pin().fillX(16).height(20).above(pad, isShort ? 8 : 20);
    auto* title = add<Label>(heading, boldFont(18), Colors::grey33, Qt::AlignHCenter);
    title->pin().fillX(16).above(m_hint, 8);
    const qreal size = isShort ? 52 : 68;
    auto* image = add<ImageView>(picture, ContentMode::AspectFill);
    image->setCornerRadius(size / 2, true);
    image->pin().size(size, size).centerX().above(title, 14);
}

void PatternPage::prompt(const QString& text)
{
    m_hint->setText(text);
}

void PatternPage::complain(const QString& text)
{
    m_hint->setText({text, PatternPad::errorColor});
}

Button* PatternPage::addLink(const QString& title, Action action)
{
    m_links << add<Button>(title, 14, Colors::orange);
    m_links.last()->onTap = std::move(action);
    // Each new link narrows the earlier ones, so all are pinned again: on a screen 360 wide, two
    // links get 180 each, at 0 and 180.
    const qreal width = screenWidth() / m_links.size();
    for (qsizetype i = 0; i < m_links.size(); ++i)
        m_links[i]->pin().left(i * width).size(width, 44).bottom(screenHeight() < 568 ? 6 : 24);
    return m_links.last();
}
