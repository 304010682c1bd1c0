#pragma once

#include "support/AppTest.h"

/// A row of the gallery brings one screen, dialog or view up with the driver; the window is then drawn and checked.
/// `TEST_F(Gallery, LoginVC_captcha)` is saved as LoginVC-captcha.png.
class Gallery : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
