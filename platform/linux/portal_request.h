#pragma once
// One request to the desktop portals (org.freedesktop.portal.Desktop on the
// session bus). The portal answers a call with a request object and later
// sends that object's Response signal, after any dialog it shows. The answer
// is awaited without blocking: the callback runs from the event loop.
#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

namespace zt::platform::linux_impl {

inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";

// The portal's own answers: 0 granted, 1 refused by the user, 2 ended another way.
// The two below are ours.
inline constexpr uint kPortalNoAnswer = 100;   // no Response within the time allowed
inline constexpr uint kPortalCallFailed = 101;  // the call itself failed; results["error"] says why

class PortalRequest : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(uint response, const QVariantMap& results)>;

    // Calls `interface`.`method`(leading..., options) on the portal; options get
    // a fresh handle_token. `done` runs once, never from inside start(). After
    // `timeoutMs` without an answer the request is closed on the portal (which
    // takes its dialog down) and reported as kPortalNoAnswer. The request lives
    // no longer than `owner`: once that is gone, nothing is reported.
    static void start(const QDBusConnection& bus, const QString& interface, const QString& method,
                      const QVariantList& leading, QVariantMap options, int timeoutMs, QObject* owner, Done done);

    // A token unique within this program's life, usable in object paths.
    static QString freshToken();
    // The request or session path the portal derives from our token.
    static QString pathFor(const QDBusConnection& bus, const QString& kind, const QString& token);

private Q_SLOTS:
    void onResponse(uint response, const QVariantMap& results);

private:
    PortalRequest(const QDBusConnection& bus, QObject* owner, Done done);
    bool listenOn(const QString& path);
    void finish(uint response, const QVariantMap& results);

    QDBusConnection bus_;
    Done done_;
    QString path_;
    QTimer timer_;
    bool finished_ = false;
};

}  // namespace zt::platform::linux_impl
