#pragma once

#include <QString>

/// The form in which every password travels: AES-256-CBC in Base64, between two frame characters.
namespace PassCipher {

QString encrypt(const QString& text, const QString& passPhrase);
/// With the pass phrase of the settings.
QString encrypt(const QString& text);

} // namespace PassCipher
