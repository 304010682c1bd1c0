#pragma once

#include "platform/Environment.h"
#include "platform/TextField.h"

/// A search field whose icon stands near the middle of the screen, with the text after it.
class MytextField : public TextField {
public:
    using TextField::TextField;

    static QRectF leftViewRect() { return {(screenWidth() - 10) / 2 - 25, 5, 20, 20}; }

    /// Takes ownership.
    void setLeftView(View* view)
    {
        addSubview(view);
        view->setFrame(leftViewRect());
        setPadding(leftViewRect().right());
    }
};
