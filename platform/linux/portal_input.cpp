/*
 * Drives one RemoteDesktop session through a chain of asynchronous portal requests and sends key
 * and pointer events into it. Opening runs CreateSession, SelectDevices, SelectSources for a
 * pointer, then Start, each begun from the answer to the one before. Events sent meanwhile are
 * queued and replayed once the session has started. Callbacks carry the generation they were made
 * in and do nothing once it has changed, which is how an abandoned opening is cut off.
 */
#include "platform/linux/portal_input.h"

#include "platform/linux/portal_request.h"
#include "platform/linux/vk_keysyms.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace zt::platform::linux_impl {

namespace {
const QString kRemoteDesktop = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString kScreenCast = QStringLiteral("org.freedesktop.portal.ScreenCast");
const QString kSession = QStringLiteral("org.freedesktop.portal.Session");
constexpr uint kKeyboard = 1;
constexpr uint kPointer = 2;
constexpr uint kMonitor = 1;

// Linux input event codes of the buttons (BTN_LEFT, BTN_RIGHT, BTN_MIDDLE).
int buttonCode(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return 0x110;
    case MouseButton::Right:
        return 0x111;
    case MouseButton::Middle:
        return 0x112;
    }
    // Reached only by a value outside the three enumerators, which then counts as the left button.
    return 0x110;
}
}  // namespace

PortalInput::PortalInput(int consentTimeoutMs) : timeoutMs_(consentTimeoutMs) {}

PortalInput::PortalInput(QDBusConnection sessionBus, int consentTimeoutMs)
    : bus_(std::move(sessionBus)), timeoutMs_(consentTimeoutMs)
{
}

// Without a connection no session was ever requested. Otherwise close() ends the session and
// answers false to callers still waiting.
PortalInput::~PortalInput()
{
    if (bus_)
        close();
}

QDBusConnection& PortalInput::bus()
{
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    return *bus_;
}

// The callback may run before open() returns, when a started session already covers the device. A
// call made during an opening joins the waiting list and shares its outcome.
void PortalInput::open(InputDevice device, std::function<void(bool)> done)
{
    const uint wanted = device == InputDevice::Keyboard ? kKeyboard : kPointer;
    if (state_ == State::Started && (devices_ & wanted)) {
        done(true);
        return;
    }
    if (state_ == State::Opening) {
        waiting_.push_back(std::move(done));
        return;
    }
    if (state_ == State::Started)
        close();  // a session for the other device
    waiting_.push_back(std::move(done));
    state_ = State::Opening;
    // Holds the single bit asked for, so a keyboard session (1) does not satisfy a later pointer
    // request (2) and is replaced.
    devices_ = wanted;
    // Must change before the first step(), which captures the current generation for its own
    // check.
    const quint64 generation = ++generation_;
    const QString sessionToken = PortalRequest::freshToken();
    step(kRemoteDesktop, QStringLiteral("CreateSession"), {},
         {{QStringLiteral("session_handle_token"), sessionToken}}, [this, generation](const QVariantMap& results) {
             if (generation != generation_)
                 return;
             const QVariant handle = results.value(QStringLiteral("session_handle"));
             // The handle is accepted as an object path or as a plain string; the exact type check
             // sends a string to the second branch.
             session_ = handle.canConvert<QDBusObjectPath>() && handle.userType() == qMetaTypeId<QDBusObjectPath>()
                            ? handle.value<QDBusObjectPath>().path()
                            : handle.toString();
             if (session_.isEmpty()) {
                 settle(false);
                 return;
             }
             // Connected before the remaining steps, so a session the desktop ends while the user
             // is still being asked is noticed too.
             bus().connect(QLatin1String(kPortalService), session_, kSession, QStringLiteral("Closed"), this,
                           SLOT(onSessionClosed(QVariantMap)));
             const QVariantList onSession{QVariant::fromValue(QDBusObjectPath(session_))};
             // Ignores its argument so that it can follow either SelectDevices or SelectSources.
             // The empty string is Start's parent window: the dialog is attached to none.
             auto start = [this, generation, onSession](const QVariantMap&) {
                 if (generation != generation_)
                     return;
                 step(kRemoteDesktop, QStringLiteral("Start"), onSession + QVariantList{QString()}, {},
                      [this, generation](const QVariantMap& r) {
                          if (generation == generation_)
                              started(r);
                      });
             };
             step(kRemoteDesktop, QStringLiteral("SelectDevices"), onSession,
                  {{QStringLiteral("types"), devices_}},
                  [this, generation, onSession, start](const QVariantMap& r) {
                      if (generation != generation_)
                          return;
                      // Sources have to be selected before Start, since the stream that positions
                      // refer to comes with Start's results.
                      if (!(devices_ & kPointer)) {
                          start(r);
                          return;
                      }
                      step(kScreenCast, QStringLiteral("SelectSources"), onSession,
                           {{QStringLiteral("types"), kMonitor}, {QStringLiteral("multiple"), false}}, start);
                  });
         });
}

// Every request of an opening passes through here. A non-zero response settles the opening as
// refused, so the next handler sees successful results only.
void PortalInput::step(const QString& interface, const QString& method, const QVariantList& leading,
                       QVariantMap options, std::function<void(const QVariantMap&)> next)
{
    const quint64 generation = generation_;
    PortalRequest::start(bus(), interface, method, leading, std::move(options), timeoutMs_, this,
                         [this, generation, next = std::move(next)](uint response, const QVariantMap& results) {
                             if (generation != generation_)
                                 return;
                             if (response != 0) {
                                 settle(false);
                                 return;
                             }
                             next(results);
                         });
}

void PortalInput::started(const QVariantMap& results)
{
    const uint granted = results.value(QStringLiteral("devices")).toUInt();
    // The grant must cover the device asked for: granted 3 with devices_ 2 passes, granted 1
    // leaves 0 and is refused. A missing entry reads as 0 and is refused as well.
    if ((granted & devices_) != devices_) {
        settle(false);
        return;
    }
    if (devices_ & kPointer) {
        bool found = false;
        const auto arg = results.value(QStringLiteral("streams")).value<QDBusArgument>();
        // The streams are an array of structures, each a node id and a property map. The first one
        // is used; a pointer session without a stream is refused, as it could not place a click.
        if (arg.currentType() == QDBusArgument::ArrayType) {
            arg.beginArray();
            while (!arg.atEnd() && !found) {
                uint node = 0;
                QVariantMap properties;
                arg.beginStructure();
                arg >> node >> properties;
                arg.endStructure();
                stream_ = node;
                streamOrigin_ = QPoint();
                const QVariant position = properties.value(QStringLiteral("position"));
                // The position is optional; without it the origin stays at (0, 0).
                if (position.canConvert<QDBusArgument>()) {
                    int x = 0, y = 0;
                    const auto p = position.value<QDBusArgument>();
                    p.beginStructure();
                    p >> x >> y;
                    p.endStructure();
                    streamOrigin_ = QPoint(x, y);
                }
                found = true;
            }
            // Reads past further streams so that the array is at its end when endArray() is
            // called.
            while (!arg.atEnd()) {
                uint node = 0;
                QVariantMap properties;
                arg.beginStructure();
                arg >> node >> properties;
                arg.endStructure();
            }
            arg.endArray();
        }
        if (!found) {
            settle(false);
            return;
        }
    }
    // Set before settle(), because the queued events go through send(), which would queue them
    // again in the Opening state.
    state_ = State::Started;
    settle(true);
}

// On success the queued events go out before the waiting callers are told, so events a caller
// sends from its callback come after them. On refusal they are dropped.
void PortalInput::settle(bool allowed)
{
    if (!allowed)
        forgetSession();
    // Both lists are moved out before anything in them runs, since a callback may call open() or
    // send() and add to the members.
    auto queued = std::move(queued_);
    queued_.clear();
    if (allowed) {
        for (const auto& deliver : queued)
            deliver();
    }
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting)
        done(allowed);
}

// The Closed signal is disconnected before Close is sent, so ending our own session is not taken
// for the desktop ending it. The new generation silences steps still under way.
void PortalInput::forgetSession()
{
    if (!session_.isEmpty()) {
        bus().disconnect(QLatin1String(kPortalService), session_, kSession, QStringLiteral("Closed"), this,
                         SLOT(onSessionClosed(QVariantMap)));
        bus().send(QDBusMessage::createMethodCall(QLatin1String(kPortalService), session_, kSession,
                                                  QStringLiteral("Close")));
    }
    session_.clear();
    stream_ = 0;
    state_ = State::Idle;
    ++generation_;
}

// Also leaves ClosedByDesktop for Idle, after which sessionOpen() is true again. Waiting callers
// are answered last, when a new open() can start from a clean state.
void PortalInput::close()
{
    if (state_ == State::Idle && session_.isEmpty())
        return;
    queued_.clear();
    auto waiting = std::move(waiting_);
    waiting_.clear();
    forgetSession();
    for (auto& done : waiting)
        done(false);
}

// No Close is sent, as the session is already gone. Later events are dropped by send() until a new
// opening begins.
void PortalInput::onSessionClosed(const QVariantMap&)
{
    bus().disconnect(QLatin1String(kPortalService), session_, kSession, QStringLiteral("Closed"), this,
                     SLOT(onSessionClosed(QVariantMap)));
    session_.clear();
    stream_ = 0;
    ++generation_;
    queued_.clear();
    state_ = State::ClosedByDesktop;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting)
        done(false);
}

void PortalInput::send(const QString& method, const QVariantList& args)
{
    if (state_ == State::Opening) {
        queued_.push_back([this, method, args] { send(method, args); });
        return;
    }
    if (state_ != State::Started)
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath), kRemoteDesktop, method);
    // The portal's Notify methods take the session handle and an options map ahead of their own
    // arguments.
    QVariantList all{QVariant::fromValue(QDBusObjectPath(session_)), QVariantMap()};
    all += args;
    call.setArguments(all);
    // The bus keeps the order of our messages; no answer is awaited, as with
    // any key press.
    bus().send(call);
}

void PortalInput::key(std::uint8_t virtualKey, bool down, bool extended)
{
    const std::uint32_t keysym = keysymForVirtualKey(virtualKey, extended);
    if (keysym == 0)
        return;
    // D-Bus matches argument types exactly: the keysym goes as a signed integer, the key state as
    // an unsigned one.
    send(QStringLiteral("NotifyKeyboardKeysym"), {static_cast<int>(keysym), uint(down ? 1 : 0)});
}

void PortalInput::mouseButton(MouseButton button, bool down)
{
    send(QStringLiteral("NotifyPointerButton"), {buttonCode(button), uint(down ? 1 : 0)});
}

void PortalInput::setCursorPos(QPoint pos)
{
    // Recorded in every state, so cursorPos() returns the requested position even if the event is
    // dropped.
    lastPos_ = pos;
    if (state_ == State::Opening) {
        queued_.push_back([this, pos] { setCursorPos(pos); });  // the stream is known once started
        return;
    }
    // Positions count from the stream's corner: with an origin of (1920, 0), the desktop point
    // (2000, 300) is sent as (80, 300).
    send(QStringLiteral("NotifyPointerMotionAbsolute"),
         {stream_, double(pos.x() - streamOrigin_.x()), double(pos.y() - streamOrigin_.y())});
}

}  // namespace zt::platform::linux_impl
