/*
 * Supplies the body of main for a session test program: the session is up before the first test
 * and stopped after the last, and a failed start exits with 1, running no test.
 */
#pragma once
// One compositor for the whole test program: starting one takes seconds.
#include "tests/e2e/wayland/session_harness.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <iostream>

inline int runSessionTests(int argc, char** argv, zt::test::CompositorKind kind)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    try {
        zt::test::wayland::startSession(kind);
    } catch (const std::exception& e) {
        std::cerr << "the session did not start: " << e.what() << '\n';
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    zt::test::wayland::stopSession();
    return result;
}
