/*
 * Centres a picture of fixed size and puts a text across the full width just under it.
 */
#include "ui/NoRecordView.h"

#include "Tools/Colors.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

NoRecordView::NoRecordView()
{
    touches = Touches::PassThrough;
    auto* picture = add<ImageView>("zup_no_record");
    picture->pin().size(77, 76.5).center();
    add<Label>("暂无记录", 15, Colors::grey99, Qt::AlignHCenter)->pin().fillX().below(picture, 2).height(30);
}
