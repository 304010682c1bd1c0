#pragma once

#include "platform/ImageView.h"
#include "platform/Label.h"

class DropdownView;

class DropActionDelegate : public Listener {
public:
    virtual void dropAction(DropdownView* view) = 0;
};

/// A header that folds out and in at a tap. Its owner shows and hides the part that belongs to it.
class DropdownView : public View {
public:
    DropdownView();

    void dropAction();
    /// Puts a new arrow, matching `bDrop`, in front of whatever the owner has added.
    void addTagLabel();

    /// True while folded out.
    bool bDrop = false;
    Guarded<DropActionDelegate> dropDelegate;
    ImageView* logoView;
    Label* titleLabel;
    ImageView* dropView = nullptr;
    /// Says what a tap will do; the owner makes and places it.
    QPointer<Label> tagLabel;
    // Kept for the owner.
    QPointer<View> dropedView;
    int dropHeight = 0;

private:
    Picture arrow() const { return bDrop ? "dropup" : "dropdown"; }
};
