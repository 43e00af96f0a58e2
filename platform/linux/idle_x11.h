#pragma once
// Time since the last input, as the X server's screen-saver extension counts it.
#include "platform/idle.h"
#include "platform/linux/x11_connection.h"

namespace zt::platform::linux_impl {

class X11IdleTime : public IdleTime {
public:
    explicit X11IdleTime(X11Connection& connection) : connection_(connection) {}
    ~X11IdleTime() override;
    X11IdleTime(const X11IdleTime&) = delete;
    X11IdleTime& operator=(const X11IdleTime&) = delete;

    // nullopt without an X server or without the extension.
    std::optional<std::uint32_t> idleSeconds() override;

private:
    X11Connection& connection_;
    Display* checkedDisplay_ = nullptr;  // the connection the extension check was made on
    bool haveExtension_ = false;
    void* info_ = nullptr;  // XScreenSaverInfo, allocated once
};

}  // namespace zt::platform::linux_impl
