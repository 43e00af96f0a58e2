// The main window of the real program as a user first sees it, on a 1280x800
// screen with a window manager, in English, Polish and Dutch: it appears, is
// drawn, and fits the screen. With ZT_SCREENSHOT_DIR set (make screenshots) the
// pictures are written there for the README: main-window.png for English,
// main-window-<code>.png for the others.
#include <gtest/gtest.h>

#include "tests/support/dbus_bus.h"
#include "tests/support/wait.h"
#include "tests/support/x_server.h"
#include "tests/support/x_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The window manager's frame around a client: its ancestor just below the root.
Window frameOf(Display* dpy, Window w)
{
    for (;;) {
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(dpy, w, &root, &parent, &children, &n))
            return w;
        if (children)
            XFree(children);
        if (parent == root)
            return w;
        w = parent;
    }
}

QImage grab(Display* dpy, Window w)
{
    XWindowAttributes attr;
    if (!XGetWindowAttributes(dpy, w, &attr))
        return {};
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, unsigned(attr.width), unsigned(attr.height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage copy = QImage(reinterpret_cast<const uchar*>(image->data), image->width, image->height, image->bytes_per_line,
                         QImage::Format_RGB32)
                      .copy();
    XDestroyImage(image);
    return copy;
}

class MainWindowPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(MainWindowPicture, ShownDrawnAndOnTheScreen)
{
    const QString code = QLatin1String(GetParam());
    zt::test::XServerOptions options;
    options.windowManager = true;
    options.screen = "1280x800x24";
    zt::test::XServer x(options);
    Display* dpy = XOpenDisplay(x.display().c_str());
    ASSERT_NE(dpy, nullptr);
    // A window the program makes and drops during start-up may vanish between
    // listing and asking about it; Xlib's default handler would end the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

    // A configured user in this language, so the main window comes first.
    QTemporaryDir home;
    const QString config = home.path() + QStringLiteral("/.local/share/zentor-tools/Zentor Timer/Config");
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZT_PROGRAM_DATA "/Data/000001.dat.") + code, config + QStringLiteral("/000001.cfg")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display()));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    // A machine whose logind allows shutting down, suspending and hibernating,
    // as the README's reader has: no power action is greyed out.
    zt::test::PrivateBus systemBus;
    zt::test::DbusMock logind(systemBus, zt::test::BusRole::System, QStringLiteral("org.freedesktop.login1"),
                              {QStringLiteral("-t"), QStringLiteral("logind")});
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QString::fromStdString(systemBus.address()));
    QProcess program;
    program.setProcessEnvironment(env);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QStringLiteral(ZT_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(5000));

    Window client = 0;
    ASSERT_TRUE(zt::test::waitUntil([&] { return (client = zt::test::managedClientTitled(dpy, QStringLiteral("Zentor Timer"))) != 0; },
                                    std::chrono::seconds(20)));
    QThread::msleep(1000);  // the first paint and the window manager's frame
    const QImage picture = grab(dpy, frameOf(dpy, client));
    program.kill();
    program.waitForFinished(5000);
    XCloseDisplay(dpy);

    ASSERT_FALSE(picture.isNull());
    EXPECT_LE(picture.width(), 1280);
    EXPECT_LE(picture.height(), 800);
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int xx = 0; xx < picture.width(); xx += 3)
            colours.insert(picture.pixel(xx, y));
    EXPECT_GT(colours.size(), 20) << "the window is drawn, not blank";

    const QString folder = qEnvironmentVariable("ZT_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        const QString name = code == QStringLiteral("en") ? QStringLiteral("main-window.png")
                                                         : QStringLiteral("main-window-%1.png").arg(code);
        EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + name));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowPicture, ::testing::Values("en", "pl", "nl"));

}  // namespace

int main(int argc, char** argv)
{
    // The private bus's Qt connection needs an application object.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
