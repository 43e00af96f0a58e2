#pragma once
#include <QDBusConnection>
#include <QString>
#include <QVariantList>
#include <chrono>
#include <optional>

namespace zt::platform::linux_impl {

// The calls into systemd-logind that power and session control need. Every call
// blocks for at most its timeout; failures come back as false, never as exceptions.
class LogindClient {
public:
    // Interactive calls may wait for the user to answer an authentication prompt,
    // so they get far longer than the plain queries.
    explicit LogindClient(QDBusConnection systemBus,
                          std::chrono::milliseconds queryTimeout = std::chrono::seconds(5),
                          std::chrono::milliseconds actionTimeout = std::chrono::seconds(30));

    // Asks CanPowerOff, CanSuspend, CanHibernate ...: true for "yes" and "challenge"
    // (allowed, perhaps after authentication).
    bool can(const QString& query) const;

    bool powerOff() const;
    bool reboot() const;
    bool suspend() const;
    bool hibernate() const;
    bool terminateOwnSession() const;
    bool lockOwnSession() const;

    // The id of the session this process belongs to: XDG_SESSION_ID, else what
    // logind knows about our process, else the user's display session.
    std::optional<QString> ownSessionId() const;

private:
    std::optional<QVariantList> callManager(const QString& method, const QVariantList& args,
                                            std::chrono::milliseconds timeout) const;
    std::optional<QString> sessionIdOf(const QString& objectPath) const;

    QDBusConnection bus_;
    std::chrono::milliseconds queryTimeout_;
    std::chrono::milliseconds actionTimeout_;
};

}  // namespace zt::platform::linux_impl
