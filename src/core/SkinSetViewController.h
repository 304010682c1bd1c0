#pragma once

#include "platform/ViewController.h"

/// Shows the app's one skin.
class SkinSetViewController : public ViewController {
public:
    void viewDidLoad() override;
};
