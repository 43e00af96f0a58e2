#pragma once
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <optional>

namespace zt::platform {

using WindowId = std::uint64_t;

// Top-level windows of the user's desktop.
class Windows {
public:
    virtual ~Windows() = default;
    // Titles of the top-level windows that are visible or minimised, not owned by
    // another window and not tool windows, in the system's order (may repeat, may be
    // empty strings). nullopt when there is no window system to ask.
    virtual std::optional<QStringList> windowTitles() = 0;
    // A top-level window whose title equals `title` (case-insensitive), if any.
    virtual std::optional<WindowId> findByTitle(const QString& title) = 0;
    // Asks the window to close, as its close box would.
    virtual bool closePolitely(WindowId window) = 0;
    // Ends the window's program without asking it.
    virtual bool closeAbruptly(WindowId window) = 0;
    // Waits up to `timeout` for the first top-level window of process `pid` and
    // minimises it without activating it. True when a window was minimised.
    virtual bool minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout) = 0;
};

}  // namespace zt::platform
