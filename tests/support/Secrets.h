#pragma once

#include "sandbox/Sandbox.h"

/// What no log and no data file may hold. Every AppTest ends by looking for it.
namespace Secrets {

/// Starts afresh, with the sandbox's passwords and every SMS code that it will send.
void watch(sandbox::Sandbox& service);
/// For what the sandbox never learns, such as a pattern.
void add(const QString& secret);
/// One line for each secret in the log or in a file below the folders. The passwords, in the clear and as sent, and the
/// session ids that the sandbox has seen by now count too.
QStringList leaks(sandbox::Sandbox& service, const QStringList& log, const QStringList& folders);

} // namespace Secrets
