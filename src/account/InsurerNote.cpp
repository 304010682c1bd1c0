/*
 * Places the mark and the text side by side.
 */
#include "account/InsurerNote.h"

#include "platform/ImageView.h"
#include "platform/Label.h"

InsurerNote::InsurerNote(const Picture& mark, QSizeF markSize, qreal fontSize, const QColor& color)
{
    auto* image = add<ImageView>(mark, ContentMode::AspectFit);
    image->pin().left().centerY().size(markSize);
    auto* text = add<Label>("账户资金安全由Halvenor全额承保", fontSize, color);
    text->pin().after(image, 4).fillY();
    // The width follows the text, which itself starts after the mark, so the owner only has to
    // position the note.
    pin().height(24).wrapX(text);
}
