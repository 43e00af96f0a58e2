#include "platform/linux/http_linux.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace zt::platform::linux_impl {

namespace {

// What one transfer has received so far.
struct Transfer {
    QByteArray body;
    bool refused = false;  // over the cap or past the deadline
};

}  // namespace

LinuxHttpClient::LinuxHttpClient(HttpLimits limits)
    : limits_(limits), manager_(std::make_unique<QNetworkAccessManager>())
{
    manager_->setProxy(QNetworkProxy::NoProxy);
}

LinuxHttpClient::~LinuxHttpClient()
{
    // Whoever asked may already be gone: nothing is called back from here on.
    for (QNetworkReply* reply : manager_->findChildren<QNetworkReply*>()) {
        reply->disconnect();
        reply->abort();
    }
}

void LinuxHttpClient::get(const QString& url, Done done)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        QMetaObject::invokeMethod(manager_.get(), [done = std::move(done)] { done(std::nullopt); },
                                  Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(limits_.stall.count()));
    request.setRawHeader("Accept-Encoding", "identity");

    QNetworkReply* reply = manager_->get(request);
    // Qt stops reading the socket while this much waits unread, so even a
    // burst arriving between two reads cannot pile up in memory.
    reply->setReadBufferSize(limits_.maxBodyBytes + 1);
    auto transfer = std::make_shared<Transfer>();
    const qint64 cap = limits_.maxBodyBytes;

    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, transfer] {
        transfer->refused = true;
        reply->abort();
    });
    deadline->start(limits_.deadline);

    // A declared length over the cap ends the transfer before any body byte.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, transfer, cap] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) {
            transfer->refused = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, cap] {
        if (transfer->refused)
            return;
        transfer->body += reply->read(cap + 1 - transfer->body.size());
        if (transfer->body.size() > cap) {
            transfer->refused = true;
            transfer->body.clear();
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, transfer, cap, done = std::move(done)] {
        reply->deleteLater();
        if (!transfer->refused && reply->error() == QNetworkReply::NoError) {
            transfer->body += reply->read(cap + 1 - transfer->body.size());
            if (transfer->body.size() > cap)
                transfer->refused = true;
        }
        // A redirect arrives without an error; only a 2xx answer carries the body.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (transfer->refused || reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            done(std::nullopt);
            return;
        }
        done(std::move(transfer->body));
    });
}

}  // namespace zt::platform::linux_impl
