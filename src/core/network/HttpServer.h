#pragma once

#include "core/network/message.h"
#include "platform/HttpClient.h"

/// Sends an envelope to the service and reads the answer into it.
class HttpServer {
public:
    enum class Status {
        Answered,
        /// A status from 201 to 299, whose body is not read.
        OtherSuccess,
        CannotConnect,
        Untrusted,
        TimedOut,
        /// The request may have arrived, but no answer that can be read did.
        Unreadable,
    };
    using Done = std::function<void(Status, const message&)>;

    static HttpServer& sharedHttpServer();

    /// `done` runs once, later, unless the owner is gone by then.
    void sendMessage(const message& envelope, const QString& serviceURL, bool isPostMethod, QObject* owner,
                     Done done) const;
    /// For a request that the caller has built itself, such as an upload.
    void send(HttpRequest request, const message& envelope, QObject* owner, Done done) const;

    Duration timeOut = 30s;
};

/// Whether the request moves money, and so must never reach the service twice.
bool movesMoney(const QString& requestURL);
