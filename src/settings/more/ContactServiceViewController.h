#pragma once

#include "platform/TableView.h"
#include "platform/ViewController.h"

/// One channel of the customer service. A value with a note under it is blue.
class ContactServiceTableViewCell : public TableCell {
public:
    ContactServiceTableViewCell(const QString& caption, const QString& value, const QString& note);
};

/// The customer service's telephone, e-mail address and QQ group.
class ContactServiceViewController : public ViewController {
public:
    void viewDidLoad() override;
};
