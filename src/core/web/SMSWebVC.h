#pragma once

#include "core/BaseVC.h"

/// The plain web page that a link from another program opens. It sets no cookies and takes no commands.
class SMSWebVC : public BaseVC {
public:
    SMSWebVC(const QString& title, const QString& sourceURL);

    void viewDidLoad() override;

    const QString sourceURL;
};
