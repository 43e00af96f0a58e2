/*
 * Asks the X server for the milliseconds since the last input and returns whole seconds, reusing
 * one reply buffer that the destructor frees.
 */
#include "platform/linux/idle_x11.h"

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace zt::platform::linux_impl {

X11IdleTime::~X11IdleTime()
{
    if (info_)
        XFree(info_);
}

std::optional<std::uint32_t> X11IdleTime::idleSeconds()
{
    Display* d = connection_.display();
    if (!d)
        return std::nullopt;
    // The extension is looked up once per connection; a different display pointer means a new
    // connection, so the answer is fetched again.
    if (checkedDisplay_ != d) {
        int eventBase = 0, errorBase = 0;
        haveExtension_ = XScreenSaverQueryExtension(d, &eventBase, &errorBase);
        checkedDisplay_ = d;
    }
    if (!haveExtension_)
        return std::nullopt;
    if (!info_)
        info_ = XScreenSaverAllocInfo();
    auto* info = static_cast<XScreenSaverInfo*>(info_);
    if (!info || !XScreenSaverQueryInfo(d, DefaultRootWindow(d), info))
        return std::nullopt;
    return std::uint32_t(info->idle / 1000);
}

}  // namespace zt::platform::linux_impl
