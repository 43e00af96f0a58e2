// The shared X server guard: it must give a usable display, a running window
// manager when asked, and leave nothing behind.
#include "tests/support/x_server.h"

#include <gtest/gtest.h>
// After gtest: Xlib defines macros (Bool, None) that clash with its names.
#include <X11/Xlib.h>

#include <csignal>
#include <filesystem>

namespace {

TEST(XServerGuard, ServesADisplayWithOptionalWindowManagerAndCleansUp)
{
    for (bool wm : {false, true}) {
        SCOPED_TRACE(wm ? "with openbox" : "bare");
        std::string display, dir;
        pid_t pid = -1;
        {
            zt::test::XServer x({.windowManager = wm});
            display = x.display();
            dir = x.tempDir();
            pid = x.serverPid();
            EXPECT_EQ(x.windowManagerRunning(), wm);
            Display* d = XOpenDisplay(display.c_str());
            ASSERT_NE(d, nullptr);
            XCloseDisplay(d);
        }
        // Whether the display number answers says nothing here: a test running
        // beside this one may already have started its own server on it.
        EXPECT_NE(kill(pid, 0), 0) << "Xvfb still running";
        EXPECT_FALSE(std::filesystem::exists(dir));
    }
}

}  // namespace
