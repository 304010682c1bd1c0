#include "settings/centre/SafetyStars.h"

namespace {

constexpr int starCount = 5;
constexpr int pointsPerStar = 100 / starCount;
constexpr qreal pitch = 20;

} // namespace

SafetyStars::SafetyStars(QSizeF starSize)
{
    touches = Touches::None;
    for (int i = 0; i < starCount; ++i) {
        m_stars << add<ImageView>();
        m_stars.last()->setFrame({{pitch * i, 0}, starSize});
    }
    pin().size(m_stars.last()->frame().right(), starSize.height());
    setScore(0);
}

void SafetyStars::setScore(qint64 score)
{
    if (score < 0)
        return;
    m_score = score;
    for (ImageView* star : m_stars) {
        star->setImage(score >= pointsPerStar ? "zup_account_selected_star"
                           : score > 0        ? "zup_account_halfselected_star"
                                              : "zup_account_noselected_star");
        score -= pointsPerStar;
    }
}
