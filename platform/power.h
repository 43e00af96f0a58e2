#pragma once
#include <cstdint>

namespace zt::platform {

// Session-end flags, with the numeric values task files and the executors use.
enum ExitFlag : std::uint32_t {
    EwxLogoff = 0,
    EwxShutdown = 1,
    EwxReboot = 2,
    EwxForce = 4,
};

struct PowerAvailability {
    bool shutdown = true;
    bool suspend = true;
    bool hibernate = true;
};

// Power and session control of the user's machine.
class Power {
public:
    virtual ~Power() = default;
    // Which of shut down, suspend and hibernate the system allows.
    virtual PowerAvailability availability() = 0;
    // Ends the session: shut down, restart or log off, forced when EwxForce is set.
    // True when the request was accepted.
    virtual bool exitSession(std::uint32_t ewxFlags) = 0;
    // Suspends (hibernate=false) or hibernates; returns after resume, or at once on failure.
    virtual bool suspend(bool hibernate, bool force, bool disableWakeEvents) = 0;
    // Locks the user's session.
    virtual bool lockSession() = 0;
};

}  // namespace zt::platform
