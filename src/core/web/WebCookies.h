#pragma once

#include <QUrl>

namespace WebCookies {

/// Gives the web host the service's session, and the markers that tell its pages that they run inside the app and
/// whether to draw their own header. From then on the copy of the session follows the service's own.
///
/// True when a marker had to change, so that a request already made carries the wrong ones.
bool prepare(const QUrl& webHost, bool showsHeader);

} // namespace WebCookies
