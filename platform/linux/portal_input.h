#pragma once
#include "platform/input.h"

#include <QDBusConnection>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace zt::platform::linux_impl {

// Key combinations and mouse clicks through the desktop's RemoteDesktop portal
// in a Wayland session, where X input reaches no native window. A session is
// created when a task is armed (the desktop asks the user then), held while the
// task runs and closed when the run ends. Keys go as keysyms; an absolute
// pointer position needs a screen-cast stream, so a pointer session also
// selects the monitor. The desktop may end the session by itself (screen
// locked, suspend): sessionOpen() then turns false until it is opened again.
class PortalInput : public QObject, public Input {
    Q_OBJECT
public:
    // `consentTimeoutMs` bounds each step of opening, the consent dialog included.
    explicit PortalInput(int consentTimeoutMs = 120000);
    PortalInput(QDBusConnection sessionBus, int consentTimeoutMs = 120000);
    ~PortalInput() override;

    void key(std::uint8_t virtualKey, bool down, bool extended) override;
    void mouseButton(MouseButton button, bool down) override;
    // The portal cannot read the cursor: the last position set, else (0, 0).
    QPoint cursorPos() override { return lastPos_.value_or(QPoint()); }
    void setCursorPos(QPoint pos) override;

    void open(InputDevice device, std::function<void(bool allowed)> done) override;
    bool sessionOpen() const override { return state_ != State::ClosedByDesktop; }
    void close() override;

private Q_SLOTS:
    void onSessionClosed(const QVariantMap& details);

private:
    enum class State { Idle, Opening, Started, ClosedByDesktop };
    QDBusConnection& bus();
    void step(const QString& interface, const QString& method, const QVariantList& leading, QVariantMap options,
              std::function<void(const QVariantMap&)> next);
    void started(const QVariantMap& results);
    void settle(bool allowed);
    void send(const QString& method, const QVariantList& args);
    void forgetSession();

    std::optional<QDBusConnection> bus_;
    int timeoutMs_;
    State state_ = State::Idle;
    uint devices_ = 0;
    QString session_;
    uint stream_ = 0;
    QPoint streamOrigin_;
    std::optional<QPoint> lastPos_;
    // Answers to a session request that close() abandoned are ignored.
    quint64 generation_ = 0;
    std::vector<std::function<void(bool)>> waiting_;
    // Sent while the desktop's answer is pending; delivered in order once it is yes.
    std::vector<std::function<void()>> queued_;
};

}  // namespace zt::platform::linux_impl
