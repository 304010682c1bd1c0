#pragma once

#include "platform/ImageView.h"
#include "platform/Label.h"

/// Stands over an empty message list; an owner may change its picture and text. Touches pass through it.
class MessageNoDataAlterView : public View {
public:
    MessageNoDataAlterView();

    ImageView* const imageView;
    Label* const titleLabel;
};
