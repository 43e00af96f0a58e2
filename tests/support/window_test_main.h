#pragma once
// The main() of a window test: a private X server (with openbox, 1280x800, so
// windows are managed and placed as on a desktop), a runtime folder of its own,
// then the widget application and the tests.
#include "tests/support/x_server.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

namespace zt::test {

inline int runWindowTests(int argc, char** argv)
{
    XServerOptions options;
    options.windowManager = true;
    options.screen = "1280x800x24";
    XServer server(options);
    server.exportDisplay();
    setenv("XDG_RUNTIME_DIR", server.tempDir().c_str(), 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace zt::test
