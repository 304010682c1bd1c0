#pragma once

#include <QObject>

class View;

/// The customer service's telephone line.
namespace ServiceTelephone {

/// With its dashes.
QString number();
/// Hands the number to the system.
void dial();
/// Asks first. The question goes with its owner.
void offerCall(QObject* owner);
/// Puts the rounded button that offers the call at the foot of a screen's view.
void addContactBar(View* view);

} // namespace ServiceTelephone
