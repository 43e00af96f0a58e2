#pragma once
#include <QDBusConnection>
#include <QObject>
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

    // `interactive` lets polkit ask the user to authenticate; a forced,
    // unattended end must not wait on a prompt nobody answers.
    bool powerOff(bool interactive) const;
    bool reboot(bool interactive) const;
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

// How long a suspend waits for the machine to go to sleep and to wake up again.
// Timers stand still while the machine sleeps, so the wake-up bound counts awake
// time only: it covers a resume that logind reports late, not the sleep itself.
struct SleepBounds {
    // A sleep that has not begun by then is not coming: an inhibitor held it
    // off or it failed before logind announced it.
    std::chrono::milliseconds toFallAsleep = std::chrono::seconds(10);
    std::chrono::milliseconds toWakeUp = std::chrono::minutes(10);
};

// Follows logind's announcements around a sleep. Created before the suspend
// request, so an announcement logind sends before its reply is not missed.
class LogindSleepWatch : public QObject {
    Q_OBJECT
public:
    explicit LogindSleepWatch(QDBusConnection systemBus);
    ~LogindSleepWatch() override;

    // Runs the event loop until the machine went to sleep and woke up again,
    // or a bound passed.
    void waitUntilAwake(const SleepBounds& bounds);

Q_SIGNALS:
    void progressed();

private Q_SLOTS:
    void onPrepareForSleep(bool goingToSleep);

private:
    enum class Phase { BeforeSleep, Asleep, Awake };

    QDBusConnection bus_;
    bool subscribed_ = false;
    Phase phase_ = Phase::BeforeSleep;
};

}  // namespace zt::platform::linux_impl
