#pragma once
#include "platform/linux/logind_client.h"
#include "platform/linux/session_manager_client.h"
#include "platform/power.h"

#include <QDBusConnection>

namespace zt::platform::linux_impl {

// Power and session control through systemd-logind on the system bus, with the
// desktop's session manager on the session bus for the unforced session ends.
class LinuxPower : public Power {
public:
    // The machine's system bus and the user's session bus.
    LinuxPower();
    LinuxPower(QDBusConnection systemBus, QDBusConnection sessionBus, SleepBounds sleepBounds = {});

    PowerAvailability availability() override;
    // Forced: logind acts at once. Unforced: the session manager runs the desktop's
    // own end-of-session (applications may save or object); logind when none runs.
    bool exitSession(std::uint32_t ewxFlags) override;
    // logind has no counterpart of a forced suspend or of disabling wake events:
    // both are the system's policy. True when logind accepted the request; then
    // returns once the machine woke up again, or gave up going to sleep. The
    // event loop keeps running while it waits.
    bool suspend(bool hibernate, bool force, bool disableWakeEvents) override;
    // The session lock through logind; the desktop's screen saver when logind refuses.
    bool lockSession() override;

private:
    LogindClient logind_;
    SessionManagerClient sessionManager_;
    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    SleepBounds sleepBounds_;
};

}  // namespace zt::platform::linux_impl
