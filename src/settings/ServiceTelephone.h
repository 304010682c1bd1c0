#pragma once

#include <QObject>

/// The customer service's telephone line.
namespace ServiceTelephone {

/// With its dashes.
QString number();
/// Hands the number to the system.
void dial();
/// Asks first. The question goes with its owner.
void offerCall(QObject* owner);

} // namespace ServiceTelephone
