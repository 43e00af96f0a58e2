/*
 * Talks to logind over the system bus in two ways. LogindClient sends blocking method calls,
 * nearly all through callManager, which folds a lost connection, an error reply and a timeout into
 * nullopt; the public methods turn that into false. LogindSleepWatch listens for the
 * PrepareForSleep signal and keeps a phase that moves forward as announcements arrive. For a
 * suspend, the watch has to exist before the request is sent, and waitUntilAwake is called
 * afterwards to run an event loop until the phase reaches Awake or a time limit passes.
 */
#include "platform/linux/logind_client.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <QLatin1String>
#include <QTimer>
#include <unistd.h>

namespace zt::platform::linux_impl {

namespace {
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionInterface = QStringLiteral("org.freedesktop.login1.Session");

// QtDBus takes its timeout as an int in milliseconds, so the default query limit of 5 s is passed
// as 5000.
int toDBusTimeout(std::chrono::milliseconds timeout)
{
    return static_cast<int>(timeout.count());
}
}  // namespace

LogindClient::LogindClient(QDBusConnection systemBus, std::chrono::milliseconds queryTimeout,
                           std::chrono::milliseconds actionTimeout)
    : bus_(std::move(systemBus)), queryTimeout_(queryTimeout), actionTimeout_(actionTimeout)
{
}

// Returns the reply's arguments, or nullopt when no proper reply came. An empty list is still a
// success: PowerOff and similar methods return nothing, so their callers test has_value() and not
// the contents.
std::optional<QVariantList> LogindClient::callManager(const QString& method, const QVariantList& args,
                                                      std::chrono::milliseconds timeout) const
{
    if (!bus_.isConnected())
        return std::nullopt;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kManagerPath, kManagerInterface, method);
    message.setArguments(args);
    // Allowing interaction lets polkit ask the user instead of refusing outright.
    message.setInteractiveAuthorizationAllowed(true);
    const QDBusMessage reply = bus_.call(message, QDBus::Block, toDBusTimeout(timeout));
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    return reply.arguments();
}

bool LogindClient::can(const QString& query) const
{
    const auto reply = callManager(query, {}, queryTimeout_);
    if (!reply || reply->isEmpty())
        return false;
    // Other answers, such as "no" or "na", count as not possible, just like a failed query.
    const QString answer = reply->first().toString();
    return answer == QLatin1String("yes") || answer == QLatin1String("challenge");
}

bool LogindClient::powerOff(bool interactive) const
{
    return callManager(QStringLiteral("PowerOff"), {interactive}, actionTimeout_).has_value();
}

bool LogindClient::reboot(bool interactive) const
{
    return callManager(QStringLiteral("Reboot"), {interactive}, actionTimeout_).has_value();
}

bool LogindClient::suspend() const
{
    return callManager(QStringLiteral("Suspend"), {true}, actionTimeout_).has_value();
}

bool LogindClient::hibernate() const
{
    return callManager(QStringLiteral("Hibernate"), {true}, actionTimeout_).has_value();
}

bool LogindClient::terminateOwnSession() const
{
    const auto id = ownSessionId();
    // Without a session id the call is not sent and the result is false.
    return id && callManager(QStringLiteral("TerminateSession"), {*id}, actionTimeout_).has_value();
}

bool LogindClient::lockOwnSession() const
{
    const auto id = ownSessionId();
    return id && callManager(QStringLiteral("LockSession"), {*id}, actionTimeout_).has_value();
}

// The manager hands out sessions as object paths, while TerminateSession and LockSession take the
// id, so the id is read from the session object's properties.
std::optional<QString> LogindClient::sessionIdOf(const QString& objectPath) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        kService, objectPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message.setArguments({kSessionInterface, QStringLiteral("Id")});
    const QDBusMessage reply = bus_.call(message, QDBus::Block, toDBusTimeout(queryTimeout_));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Properties.Get wraps its value in a D-Bus variant, which has to be unwrapped before the
    // string can be read.
    const QString id = reply.arguments().first().value<QDBusVariant>().variant().toString();
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

std::optional<QString> LogindClient::ownSessionId() const
{
    // The environment answers without a bus call, and its value is used as it stands, without
    // asking logind whether the session exists.
    const QString fromEnvironment = qEnvironmentVariable("XDG_SESSION_ID");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;

    // A failed call and an empty reply both become an empty path, which the steps below take as
    // "not found".
    const auto sessionPath = [](const std::optional<QVariantList>& reply) -> QString {
        if (!reply || reply->isEmpty())
            return {};
        return reply->first().value<QDBusObjectPath>().path();
    };
    const QString byPid = sessionPath(callManager(QStringLiteral("GetSessionByPID"),
                                                  {static_cast<uint>(::getpid())}, queryTimeout_));
    // If the path is known but its id cannot be read, the search goes on with "auto" instead of
    // giving up.
    if (!byPid.isEmpty())
        if (auto id = sessionIdOf(byPid))
            return id;
    // Programs started by the user's service manager live outside any session
    // scope; "auto" then names the user's graphical session.
    const QString automatic = sessionPath(callManager(QStringLiteral("GetSession"),
                                                      {QStringLiteral("auto")}, queryTimeout_));
    if (!automatic.isEmpty())
        return sessionIdOf(automatic);
    return std::nullopt;
}

LogindSleepWatch::LogindSleepWatch(QDBusConnection systemBus) : bus_(std::move(systemBus))
{
    // When the bus is down or the match is refused, subscribed_ stays false and waitUntilAwake
    // returns at once instead of waiting for signals that cannot arrive.
    subscribed_ = bus_.isConnected() &&
                  bus_.connect(kService, kManagerPath, kManagerInterface, QStringLiteral("PrepareForSleep"), this,
                               SLOT(onPrepareForSleep(bool)));
}

LogindSleepWatch::~LogindSleepWatch()
{
    if (subscribed_)
        bus_.disconnect(kService, kManagerPath, kManagerInterface, QStringLiteral("PrepareForSleep"), this,
                        SLOT(onPrepareForSleep(bool)));
}

// The signal carries true before the sleep and false after it. A repeated true or an early false
// changes nothing and emits nothing. Awake is final, so a watch follows one sleep and the next one
// needs a new object.
void LogindSleepWatch::onPrepareForSleep(bool goingToSleep)
{
    // A wake-up only counts after the sleep it ends.
    if (goingToSleep && phase_ == Phase::BeforeSleep)
        phase_ = Phase::Asleep;
    else if (!goingToSleep && phase_ == Phase::Asleep)
        phase_ = Phase::Awake;
    else
        return;
    Q_EMIT progressed();
}

// Returns nothing about the outcome: waking up, a passed limit and a missing subscription look the
// same to the caller.
void LogindSleepWatch::waitUntilAwake(const SleepBounds& bounds)
{
    if (!subscribed_)
        return;
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    // Applies the current phase to the wait. Starting the running timer again replaces its limit,
    // so once sleep is announced the fall-asleep limit gives way to the wake-up limit.
    const auto follow = [&] {
        switch (phase_) {
        case Phase::BeforeSleep: bound.start(bounds.toFallAsleep); break;
        case Phase::Asleep: bound.start(bounds.toWakeUp); break;
        case Phase::Awake: loop.quit(); break;
        }
    };
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // With the local loop as context object, the connection ends when the loop is destroyed, so
    // follow is not called after its captured locals are gone.
    connect(this, &LogindSleepWatch::progressed, &loop, follow);
    // Both announcements may have been handled before this call. Quitting a loop that is not yet
    // running has no effect, so exec would then wait with no timer to end it.
    if (phase_ == Phase::Awake)
        return;
    // Starts the limit for the phase already reached, which can be Asleep if the first
    // announcement came early.
    follow();
    loop.exec();
}

}  // namespace zt::platform::linux_impl
