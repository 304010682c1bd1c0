#pragma once

#include "platform/ImageView.h"

class Spinner;

/// The image captcha; a tap loads another. Its owner gives it a size and asks for the first picture.
class VertifyCodeView : public ImageView {
public:
    VertifyCodeView();

    void dynamicGetFirstCode();

private:
    Spinner* m_spinner;
    QPointer<QObject> m_load;
};
