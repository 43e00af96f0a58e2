#pragma once

namespace zt::platform {

class ScreenSaver {
public:
    virtual ~ScreenSaver() = default;
    // Switches the screen saver of this session on (true) or off (false).
    virtual bool setActive(bool active) = 0;
};

}  // namespace zt::platform
