// The real program on a private X server: the first start asks for a language
// and copies that language's configuration; a missing template ends the program
// with the critical error and no main window.
#include <gtest/gtest.h>

#include "storage/config_store.h"
#include "tests/support/x_server.h"
#include "tests/support/x_windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Asks for the title every 50 ms and hands back the first match. A result of 0 means timeoutMs
// passed without one, so callers compare with 0 before they use the result as a window.
Window waitForWindow(Display* dpy, const QString& title, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        if (Window w = zt::test::viewableTopLevelTitled(dpy, title))
            return w;
        QThread::msleep(50);
    }
    return 0;
}

// XTest sends the press and release to whichever window has the focus, not to a given window, so
// the caller sets the focus first. The flush matters because the requests could otherwise wait in
// Xlib's buffer while the test sleeps.
void pressKey(Display* dpy, KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    XTestFakeKeyEvent(dpy, code, True, 0);
    XTestFakeKeyEvent(dpy, code, False, 0);
    XFlush(dpy);
}

// The program copied into its own folder, so a test may take files away.
struct Program {
    // Must stay the first member: folder and home are built from its path, and members are
    // destroyed in reverse order, so the directory goes after the process object.
    QTemporaryDir root;
    QString folder = root.path() + QStringLiteral("/prog");
    QString home = root.path() + QStringLiteral("/home");
    QProcess process;

    Program()
    {
        QDir().mkpath(folder);
        QDir().mkpath(home);
        QFile::copy(QStringLiteral(ZT_PROGRAM), folder + QStringLiteral("/zentor-timer"));
        // Sets the owner's rights outright, so the copy can be run whatever rights came over with
        // it.
        QFile::setPermissions(folder + QStringLiteral("/zentor-timer"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* sub : {"Lang", "Data"}) {
            const QString from = QStringLiteral(ZT_PROGRAM_DATA "/") + QLatin1String(sub);
            QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(sub));
            // Takes only the plain files directly inside Lang and Data; subfolders would not be
            // copied.
            for (const QString& f : QDir(from).entryList(QDir::Files))
                QFile::copy(from + QLatin1Char('/') + f, folder + QLatin1Char('/') + QLatin1String(sub) + QLatin1Char('/') + f);
        }
    }
    // Also runs when an ASSERT leaves the test early, so no program outlives the folder it was
    // started from.
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
    }
    // Returns void because ASSERT_TRUE needs it. A failed start leaves only this method; the test
    // body itself goes on to its next line.
    void start(const std::string& display)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
        // HOME and both XDG folders point below the temporary root, so each test begins without a
        // configuration and the tester's own files stay out of it.
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        // Nothing in these tests creates this socket, so the program has no system bus to reach.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + home + QStringLiteral("/no-bus"));
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(folder + QStringLiteral("/zentor-timer"), {});
        ASSERT_TRUE(process.waitForStarted(5000));
    }
    QString configFile() const
    {
        return home + QStringLiteral("/.local/share/zentor-tools/Zentor Timer/Config/000001.cfg");
    }
};

const QString kChooserTitle = QStringLiteral("Language / Idioma / Taal / Jezyk / Sprache");

}  // namespace

TEST(FirstStart, ChosenLanguageIsCopiedAndTheMainWindowAppears)
{
    zt::test::XServer x;
    Display* dpy = XOpenDisplay(x.display().c_str());
    ASSERT_NE(dpy, nullptr);
    zt::test::ignoreXErrorsOfVanishedWindows();
    Program prog;
    prog.start(x.display());

    const Window chooser = waitForWindow(dpy, kChooserTitle, 15000);
    ASSERT_NE(chooser, 0u) << "the language chooser is shown on the first run";
    XSetInputFocus(dpy, chooser, RevertToParent, CurrentTime);
    // Leaves the program time to take in the focus change before the key arrives.
    QThread::msleep(200);
    pressKey(dpy, XK_Return);  // picks the first button (English), which has the focus

    // The configuration is read only after the main window shows, because by then the program is
    // past the step that copies it.
    ASSERT_NE(waitForWindow(dpy, QStringLiteral("Zentor Timer"), 15000), 0u);
    zt::storage::ConfigStore config;
    ASSERT_TRUE(config.load(prog.configFile()));
    // Upper-casing lets a template that holds "en" or "EN" pass.
    EXPECT_EQ(config.value(QStringLiteral("000003")).toUpper(), QStringLiteral("EN"));
    XCloseDisplay(dpy);
}

TEST(FirstStart, MissingTemplateShowsTheCriticalErrorAndEndsWithoutAMainWindow)
{
    zt::test::XServer x;
    Display* dpy = XOpenDisplay(x.display().c_str());
    ASSERT_NE(dpy, nullptr);
    zt::test::ignoreXErrorsOfVanishedWindows();
    Program prog;
    // Has to happen before the start, and must be the English template, since the key press below
    // takes the button that has the focus.
    QFile::remove(prog.folder + QStringLiteral("/Data/000001.dat.en"));
    prog.start(x.display());

    const Window chooser = waitForWindow(dpy, kChooserTitle, 15000);
    ASSERT_NE(chooser, 0u);
    XSetInputFocus(dpy, chooser, RevertToParent, CurrentTime);
    QThread::msleep(200);
    pressKey(dpy, XK_space);

    const Window error = waitForWindow(dpy, QStringLiteral("Critical error / Blad krytyczny !"), 15000);
    ASSERT_NE(error, 0u);
    // Checked while the error is still open, so a main window behind it would be noticed.
    EXPECT_EQ(zt::test::viewableTopLevelTitled(dpy, QStringLiteral("Zentor Timer")), 0u);
    XSetInputFocus(dpy, error, RevertToParent, CurrentTime);
    QThread::msleep(200);
    pressKey(dpy, XK_Return);
    // The error window has to be closed by the key press first; the exit code is valid only once
    // the process has ended.
    ASSERT_TRUE(prog.process.waitForFinished(10000));
    EXPECT_NE(prog.process.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(prog.configFile()));
    XCloseDisplay(dpy);
}
