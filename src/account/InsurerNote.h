#pragma once

#include "platform/Pictures.h"
#include "platform/View.h"

/// The insurer's mark beside the line that says the account is insured. It has its own size.
class InsurerNote : public View {
public:
    static constexpr auto badge = "iOS首页-HLVR@1.5x";
    static constexpr auto shield = "zup_newbao@2x.png";

    InsurerNote(const Picture& mark, QSizeF markSize, qreal fontSize, const QColor& color);
};
