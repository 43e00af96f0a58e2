#pragma once
#include <cstdint>
#include <optional>

namespace zt::platform {

// Time since the user's last keyboard or mouse input.
class IdleTime {
public:
    virtual ~IdleTime() = default;
    // Whole seconds since the last input; nullopt when the session offers no way to know.
    virtual std::optional<std::uint32_t> idleSeconds() = 0;
};

}  // namespace zt::platform
