#pragma once

#include "Tools/Answer.h"
#include "platform/HttpClient.h"

/// Builds the HTTP requests to the service: form-encoded, with the app's headers, its cookies and its trust rule.
class FormRequestSerializer {
public:
    FormRequestSerializer();

    /// `url` is a full address, or a path below the service's base URL.
    HttpRequest requestWithMethod(const QByteArray& method, const QString& url, const Params& params) const;

    QByteArray userAgent;
    QByteArray acceptLanguage;
};

/// The full address of a path below the service's base URL. A full address stays as it is.
QString serviceUrl(const QString& pathOrUrl);
/// The address of a page of the mobile web site, such as "#/addBank".
QString webPageUrl(const QString& fragment);
