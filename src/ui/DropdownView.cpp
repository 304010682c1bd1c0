/*
 * Builds a header whose bar, on a tap, flips `bDrop`, tells the delegate, then brings the label
 * and the arrow into line with it.
 */
#include "ui/DropdownView.h"

DropdownView::DropdownView()
{
    View* bar = add(QColor(239, 246, 249));
    bar->pin().fillX().top().height(35);
    bar->setAccessibleName("展开或收起");
    bar->onTap = [this] { dropAction(); };
    addTagLabel();
    logoView = add<ImageView>();
    logoView->setFrame(5, 5, 25, 25);
    titleLabel = add<Label>();
    titleLabel->setFrame(5, 5, 150, 25);
}

void DropdownView::dropAction()
{
    bDrop = !bDrop;
    // The delegate already sees the new `bDrop`, and a label it sets during the call still gets
    // its text below.
    if (dropDelegate)
        dropDelegate->dropAction(this);
    if (tagLabel)
        tagLabel->setText(bDrop ? "收起" : "展开");
    dropView->setImage(arrow());
}

void DropdownView::addTagLabel()
{
    if (dropView)
        dropView->remove();
    dropView = add<ImageView>(arrow());
    dropView->pin().size(20, 20).right(10).top(7);
}
