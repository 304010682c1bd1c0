/*
 * Stacks a picture and two centred texts, each pinned below the one before.
 */
#include "detail/product/RecommedUserBuyStateVC.h"

#include "Tools/Colors.h"
#include "platform/Views.h"

RecommedUserBuyStateVC::RecommedUserBuyStateVC(const QString& BiStatus, const QString& ContentMsg)
    : View(Colors::bar)
{
    auto* picture = add<ImageView>("NewUserBuyStatus", ContentMode::AspectFit);
    picture->pin().top(71).centerX().size(219, 219);

    const auto addText = [this](const QString& text, qreal fontSize, View* above, qreal gap) {
        auto* label = add<Label>(text, scaled(fontSize), Qt::black, Qt::AlignHCenter);
        label->setShrinksToFit(true);
        label->pin().fillX().below(above, gap).height(35);
        return label;
    };
    // The inner call runs first, and its label anchors the outer one: the status stands 20 below
    // the picture, the message 8 below the status.
    addText(ContentMsg, 12, addText(BiStatus, 15, picture, 20), 8);
}
