#pragma once
// Small waits on what the program shows, for the run tests.
#include "tests/e2e/run_task/run_harness.h"
#include "tests/support/wait.h"

namespace zt::test::run {

inline const QString kCountdown = QStringLiteral("Countdown");
inline const QString kMainTitle = QStringLiteral("Zentor Timer");
inline const QString kPromptTitle = QStringLiteral("Password");

inline Window waitForWindow(RunHarness& h, const QString& title, int ms = 15000)
{
    Window found = 0;
    waitUntil([&] { return (found = h.view.findOf(h.pid(), title)) != 0; }, std::chrono::milliseconds(ms));
    return found;
}

inline bool waitForNoWindow(RunHarness& h, const QString& title, int ms = 10000)
{
    return waitUntil([&] { return h.view.findOf(h.pid(), title) == 0; }, std::chrono::milliseconds(ms));
}

// The countdown window whatever its title: minimised, it carries the
// running title; it is the window with the running title as its icon name.
inline Window waitForCountdownWindow(RunHarness& h, int ms = 15000)
{
    Window found = 0;
    waitUntil(
        [&] {
            for (Window w : h.view.windowsOf(h.pid())) {
                if (!h.view.iconName(w).isEmpty())
                    return (found = w) != 0;
            }
            return false;
        },
        std::chrono::milliseconds(ms));
    return found;
}

// The message window's title is the firing time in brackets and the caption.
inline Window waitForMessageWindow(RunHarness& h, int ms = 15000)
{
    Window found = 0;
    waitUntil(
        [&] {
            for (Window w : h.view.windowsOf(h.pid())) {
                if (h.view.title(w).endsWith(QStringLiteral(") Message")))
                    return (found = w) != 0;
            }
            return false;
        },
        std::chrono::milliseconds(ms));
    return found;
}

// Gives the window the focus through the window manager and waits until it has it.
inline bool focusAndWait(RunHarness& h, Window w)
{
    return waitUntil([&] {
        if (h.view.active() == w)
            return true;
        h.view.focus(w);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return h.view.active() == w;
    });
}

}  // namespace zt::test::run
