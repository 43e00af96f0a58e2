// Screenshots and input through the desktop portals, against a mock of the
// portal interfaces (python3-dbusmock on a private session bus) that answers
// like xdg-desktop-portal: a request object now, its Response signal later.
#include "actions/input_actions.h"
#include "actions/screenshot.h"
#include "platform/linux/image_file_writer.h"
#include "platform/linux/portal_capabilities.h"
#include "platform/linux/portal_input.h"
#include "platform/linux/portal_screen.h"
#include "platform/linux/session_probe.h"
#include "tests/support/dbus_bus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

using namespace zt;
using platform::CaptureFailure;
using platform::linux_impl::PortalInput;
using platform::linux_impl::PortalScreen;
using test::BusRole;
using test::DbusMock;
using test::PrivateBus;

namespace {

// The well-known bus name and object path of the portal. The mock takes this name on the private
// bus, so the code under test reaches it as it would the real one.
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

// Runs the event loop until the condition holds, since D-Bus signals and timers are delivered only
// through it. The condition is tested first, so one that already holds returns at once without
// handling any event. False means that the time ran out.
bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Handling events returns at once when none is waiting, so this pause keeps the loop from
        // using a whole processor core.
        QThread::msleep(5);
    }
    return true;
}

// The caller's unique name as the portal puts it into request paths.
QString senderPart(const PrivateBus& bus)
{
    // A unique name such as ":1.42" becomes "1_42": the colon is dropped and the dot replaced, as
    // an object path allows neither.
    return bus.connection().baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
}

// Starts the mock with its template and hands it the parameters as compact JSON. A test names only
// what differs from the template's defaults; the sender is added here for all of them. The caller
// owns the mock and must keep it alive while it is being used.
std::unique_ptr<DbusMock> startPortal(const PrivateBus& bus, QJsonObject parameters)
{
    parameters.insert(QStringLiteral("sender"), senderPart(bus));
    return std::make_unique<DbusMock>(
        bus, BusRole::Session, kService,
        QStringList{QStringLiteral("-t"), QStringLiteral(ZT_PORTAL_TEMPLATE), QStringLiteral("-p"),
                    QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact))});
}

// A picture with a colour per half, so a swapped or mangled one shows.
QString writePicture(const QTemporaryDir& dir, const QString& name, QColor left, QColor right)
{
    // The colours meet between x = 31 and x = 32. The tests read at x = 8 and x = 56, well away
    // from that edge, where JPEG would blend the two.
    QImage image(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, x < 32 ? left : right);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

bool near(QColor a, QColor b)
{
    // JPEG doesn't keep colours exactly, so each channel may be off by up to 23.
    return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
}

// What the test side of the mock answers.
QDBusMessage testCall(const PrivateBus& bus, const char* method)
{
    // Blocks until the mock has answered, so what the method does there is under way before the
    // test goes on.
    return bus.connection().call(QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.zentor.PortalTest"),
                                                                QLatin1String(method)));
}

// The options (the last argument) of the first call of `method`.
QVariantMap optionsOf(const DbusMock& portal, const QString& method)
{
    // Gives an empty map when the method was never called, which looks the same as a call with no
    // options.
    for (const auto& call : portal.calls(kPath)) {
        if (call.method != method || call.args.isEmpty())
            continue;
        const QVariant last = call.args.last();
        // A map nested in a D-Bus message can arrive still packed as a QDBusArgument and has to be
        // unpacked by hand; otherwise it converts directly.
        if (last.canConvert<QDBusArgument>())
            return qdbus_cast<QVariantMap>(last.value<QDBusArgument>());
        return last.toMap();
    }
    return {};
}

// Empty until the capture answers, which keeps "no answer yet" apart from "answered with a
// failure".
struct Shot {
    std::optional<actions::ScreenCapturer::Result> result;
};

void shoot(actions::ScreenCapturer& capturer, const QString& path, Shot& shot)
{
    // The callback holds a reference to the shot, so the shot must live until the answer has come;
    // the tests wait for it before they leave the scope.
    capturer.CaptureScreenAsync(path, true, 90, [&shot](const actions::ScreenCapturer::Result& r) { shot.result = r; });
}

// Google Test makes a new fixture for each test, so each has its own bus and folder. The order of
// the members matters: the folder has to exist before the initialisers below it that build paths
// or write pictures in it.
class PortalTest : public ::testing::Test {
protected:
    PrivateBus bus;
    QTemporaryDir dir;
    platform::linux_impl::FileImageWriter writer;
    QString portalFile = dir.filePath(QStringLiteral("out.png"));
    QString red = writePicture(dir, QStringLiteral("red.png"), Qt::red, Qt::blue);
    QString green = writePicture(dir, QStringLiteral("green.png"), Qt::green, Qt::white);
    PortalScreen::Options options()
    {
        PortalScreen::Options o;
        // Well below the ten seconds of runUntil, so an unanswered capture reports its own timeout
        // before the test stops waiting.
        o.captureTimeoutMs = 1500;
        // Every screen made from these options in one test shares this lock file, as separate
        // programs on one desktop would.
        o.lockPath = dir.filePath(QStringLiteral("shot.lock"));
        return o;
    }
};

TEST_F(PortalTest, ScreenshotIsSavedAsTheTaskAsksAndThePortalsFileRemoved)
{
    auto portal = startPortal(bus, {{QStringLiteral("pictures"), QJsonArray{red}},
                                    {QStringLiteral("picture_target"), portalFile}});
    PortalScreen screen(bus.connection(), options());
    actions::ScreenCapturer capturer(screen, writer);
    Shot shot;
    // Neither folder exists yet, and the name asks for PNG while the capture is made as JPEG. The
    // picture is therefore expected in a newly made folder under the name shot.jpg.
    const QString target = dir.filePath(QStringLiteral("new/folder/shot.png"));
    shoot(capturer, target, shot);
    ASSERT_TRUE(runUntil([&] { return shot.result.has_value(); }));
    ASSERT_TRUE(shot.result->success) << shot.result->errorText.toStdString();

    const QImage saved(dir.filePath(QStringLiteral("new/folder/shot.jpg")));
    // A file that is missing or can't be read gives an image of size 0 by 0, so this stops the
    // test before any pixel is read.
    ASSERT_EQ(saved.size(), QSize(64, 32));
    EXPECT_TRUE(near(saved.pixelColor(8, 16), Qt::red));
    EXPECT_TRUE(near(saved.pixelColor(56, 16), Qt::blue));
    EXPECT_FALSE(QFile::exists(portalFile));

    const QVariantMap asked = optionsOf(*portal, QStringLiteral("Screenshot"));
    // A missing option would also read as false below, so its presence is checked first.
    ASSERT_TRUE(asked.contains(QStringLiteral("interactive")));
    EXPECT_FALSE(asked.value(QStringLiteral("interactive")).toBool());
}

TEST_F(PortalTest, ScreenshotRefusedCancelledOrUnansweredIsAFailureWithoutAFile)
{
    // The codes the mock answers with and the failure each must turn into. With -1 no answer
    // comes, and the capture ends by its own limit of 1500 ms.
    const struct {
        int response;
        CaptureFailure failure;
    } cases[] = {{1, CaptureFailure::Refused}, {2, CaptureFailure::Cancelled}, {-1, CaptureFailure::TimedOut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.response);
        // Mock, screen and capturer are made anew for each case, so no answer or recorded call
        // carries over to the next.
        auto portal = startPortal(bus, {{QStringLiteral("screenshots"), QJsonArray{c.response}}});
        PortalScreen screen(bus.connection(), options());
        actions::ScreenCapturer capturer(screen, writer);
        Shot shot;
        const QString target = dir.filePath(QStringLiteral("refused.jpg"));
        shoot(capturer, target, shot);
        ASSERT_TRUE(runUntil([&] { return shot.result.has_value(); }));
        EXPECT_FALSE(shot.result->success);
        EXPECT_EQ(shot.result->failure, c.failure);
        EXPECT_FALSE(QFile::exists(target));
        if (c.response < 0) {
            // The unanswered request is withdrawn, so no dialog stays behind.
            const QString request = testCall(bus, "LastRequest").arguments().value(0).toString();
            // Close is called on the request's own object, not on the portal's, so the mock has to
            // say which path the request had.
            ASSERT_FALSE(request.isEmpty());
            // The result can be reported before the mock has recorded the call, hence the wait.
            EXPECT_TRUE(runUntil([&] { return !test::callsOf(*portal, request, {QStringLiteral("Close")}).isEmpty(); }));
        }
    }
}

// Two programs capture at once through a portal that always writes the same
// file: each gets its own picture, never the other's.
TEST_F(PortalTest, TwoInstancesNeverReadEachOthersPicture)
{
    // The delay of 300 ms keeps the first request open while the second begins. Even one after the
    // other the two answers take about 600 ms, within the capture limit of 1500 ms.
    auto portal = startPortal(bus, {{QStringLiteral("pictures"), QJsonArray{red, green}},
                                    {QStringLiteral("picture_target"), portalFile},
                                    {QStringLiteral("answer_delay_ms"), 300}});
    PortalScreen first(bus.connection(), options());
    PortalScreen second(bus.connection(), options());
    actions::ScreenCapturer one(first, writer);
    actions::ScreenCapturer two(second, writer);
    Shot a;
    Shot b;
    shoot(one, dir.filePath(QStringLiteral("a.jpg")), a);
    shoot(two, dir.filePath(QStringLiteral("b.jpg")), b);
    ASSERT_TRUE(runUntil([&] { return a.result && b.result; }));
    ASSERT_TRUE(a.result->success);
    ASSERT_TRUE(b.result->success);
    const QColor ca = QImage(dir.filePath(QStringLiteral("a.jpg"))).pixelColor(8, 16);
    const QColor cb = QImage(dir.filePath(QStringLiteral("b.jpg"))).pixelColor(8, 16);
    // Comparing the two truth values demands that exactly one picture is red; two red ones or none
    // fail. With the next check the other must be green, while which program gets which picture
    // stays open.
    EXPECT_TRUE(near(ca, Qt::red) != near(cb, Qt::red)) << "both programs read the same picture";
    EXPECT_TRUE(near(ca, Qt::green) || near(cb, Qt::green));
}

TEST_F(PortalTest, CapabilitiesFollowWhatThePortalOffers)
{
    // The devices are a bit mask: 1 is the keyboard, 2 the pointer, 3 both. The second case shows
    // that the pointer also needs ScreenCast while the keyboard doesn't, the third that ScreenCast
    // is no help without the pointer bit, and the last that devices count for nothing without the
    // interfaces.
    const struct {
        QJsonArray interfaces;
        int devices;
        bool screen, keyboard, pointer;
    } cases[] = {
        {{QStringLiteral("Screenshot"), QStringLiteral("RemoteDesktop"), QStringLiteral("ScreenCast")}, 3, true, true,
         true},
        {{QStringLiteral("Screenshot"), QStringLiteral("RemoteDesktop")}, 3, true, true, false},
        {{QStringLiteral("RemoteDesktop"), QStringLiteral("ScreenCast")}, 1, false, true, false},
        {{}, 3, false, false, false},
    };
    for (const auto& c : cases) {
        auto portal = startPortal(bus, {{QStringLiteral("interfaces"), c.interfaces},
                                        {QStringLiteral("devices"), c.devices}});
        const auto caps = platform::linux_impl::probePortalCapabilities(bus.connection(), 2000);
        EXPECT_EQ(caps.screenCapture.available, c.screen);
        EXPECT_EQ(caps.keyboardInput.available, c.keyboard);
        EXPECT_EQ(caps.pointerInput.available, c.pointer);
        // The texts must agree with the flags: a mechanism only for a capture that is available, a
        // reason only for a keyboard that isn't, and a note only for a pointer that is.
        EXPECT_EQ(caps.screenCapture.mechanism,
                  c.screen ? QStringLiteral("org.freedesktop.portal.Screenshot") : QString());
        EXPECT_EQ(caps.keyboardInput.reasonId, c.keyboard ? QString() : QStringLiteral("002253"));
        EXPECT_EQ(caps.pointerInput.noteId, c.pointer ? QStringLiteral("002251") : QString());
    }
}

// The portal's front end is on the bus whenever any backend runs; the screen
// saver goes through it only where a backend implements Inhibit and has the
// desktop's session manager to pass it to.
TEST_F(PortalTest, TheScreenSaverGoesThroughThePortalOnlyWhereABackendInhibits)
{
    // A Wayland session whose compositor cannot be reached: the bus decides.
    qputenv("XDG_SESSION_TYPE", "wayland");
    // With no display named, the Wayland library looks for its default socket in the runtime
    // folder, so both are changed: the folder to one without a socket, the display to none.
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    qunsetenv("WAYLAND_DISPLAY");
    // The last column is the mechanism where the screen saver can be held off and the reason's id
    // where it can't. The first case has all that is needed; each of the others takes away one
    // part, first the Inhibit interface, then the session manager.
    const struct {
        QJsonArray interfaces;
        bool sessionManager;
        bool available;
        const char* mechanismOrReason;
    } cases[] = {
        {{QStringLiteral("Screenshot"), QStringLiteral("Inhibit")}, true, true, "org.freedesktop.portal.Inhibit"},
        {{QStringLiteral("Screenshot")}, true, false, "002350"},
        {{QStringLiteral("Screenshot"), QStringLiteral("Inhibit")}, false, false, "002354"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mechanismOrReason);
        const QString manager = QStringLiteral("org.gnome.SessionManager");
        // Stays null in the case without a session manager, so nothing owns that name on the bus.
        // Declared inside the loop, it is gone before the next case starts its own.
        std::unique_ptr<DbusMock> sessionManager;
        if (c.sessionManager) {
            sessionManager = std::make_unique<DbusMock>(
                bus, BusRole::Session, manager,
                QStringList{manager, QStringLiteral("/org/gnome/SessionManager"), manager});
        }
        auto portal = startPortal(bus, {{QStringLiteral("interfaces"), c.interfaces}});
        const platform::Capability inhibit =
            platform::linux_impl::probeSession(bus.connection()).screenSaverInhibit;
        EXPECT_EQ(inhibit.available, c.available);
        EXPECT_EQ(c.available ? inhibit.mechanism : inhibit.reasonId, QLatin1String(c.mechanismOrReason));
    }
    qunsetenv("XDG_SESSION_TYPE");
}

// The recorded input calls as text, in the order they arrived. The tests compare only the start or
// the end of each, because the session handle between them differs from run to run.
QStringList inputCalls(const DbusMock& portal)
{
    return test::callsOf(portal, kPath,
                         {QStringLiteral("NotifyKeyboardKeysym"), QStringLiteral("NotifyPointerButton"),
                          QStringLiteral("NotifyPointerMotionAbsolute")});
}

// Opens a session and waits for the user's answer. An empty result means that none came in ten
// seconds, so comparing with true fails for a refusal and for silence alike.
std::optional<bool> openSession(PortalInput& input, platform::InputDevice device)
{
    std::optional<bool> answer;
    input.open(device, [&answer](bool allowed) { answer = allowed; });
    runUntil([&] { return answer.has_value(); });
    return answer;
}

TEST_F(PortalTest, AKeyCombinationArrivesAsKeysymsInOrder)
{
    auto portal = startPortal(bus, {});
    PortalInput input(bus.connection(), 5000);
    // Sent while the desktop still asks: held back until it says yes.
    std::optional<bool> answer;
    // Not done through openSession, which would wait for the answer; here the keys have to be sent
    // while the question is still open.
    input.open(platform::InputDevice::Keyboard, [&answer](bool allowed) { answer = allowed; });
    actions::KeyPressAction(input, 0x4000 | 0x8000 | 0x4B, false);  // Ctrl+Alt+K
    ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
    ASSERT_TRUE(*answer);
    // Three keys, each pressed and released, make six calls.
    ASSERT_TRUE(runUntil([&] { return inputCalls(*portal).size() == 6; }));
    // The value 1 asks for the keyboard alone, so the user isn't asked to allow the pointer as
    // well.
    EXPECT_EQ(optionsOf(*portal, QStringLiteral("SelectDevices")).value(QStringLiteral("types")).toUInt(), 1u);
    const QStringList keys = inputCalls(*portal);
    // Keysyms in decimal, with 1 for pressed and 0 for released: 65507 is the left Ctrl, 65513 the
    // left Alt and 107 a small k. The modifiers go down before the key and come up after it, in
    // reverse order.
    const char* expected[][2] = {{"65507", "1"}, {"65513", "1"}, {"107", "1"},
                                 {"107", "0"},   {"65513", "0"}, {"65507", "0"}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(keys[i].endsWith(QStringLiteral("%1, %2)").arg(QLatin1String(expected[i][0]),
                                                                   QLatin1String(expected[i][1]))))
            << keys[i].toStdString();
    }
    // Keys need no position on a screen, so a keyboard session must not ask the user to choose
    // one.
    EXPECT_TRUE(test::callsOf(*portal, kPath, {QStringLiteral("SelectSources")}).isEmpty());
}

TEST_F(PortalTest, AClickAtAFixedPointMovesInTheStreamThenClicks)
{
    auto portal = startPortal(bus, {});
    PortalInput input(bus.connection(), 5000);
    ASSERT_EQ(openSession(input, platform::InputDevice::Pointer), true);
    actions::MouseClickAction(input, actions::ClickRight, QPoint(640, 400));
    // One move, one press and one release.
    ASSERT_TRUE(runUntil([&] { return inputCalls(*portal).size() == 3; }));
    const QStringList calls = inputCalls(*portal);
    EXPECT_TRUE(calls[0].startsWith(QStringLiteral("NotifyPointerMotionAbsolute")));
    // The number before the coordinates names the screen stream in which they are measured.
    EXPECT_TRUE(calls[0].endsWith(QStringLiteral("44, 640, 400)"))) << calls[0].toStdString();
    EXPECT_TRUE(calls[1].endsWith(QStringLiteral("273, 1)"))) << calls[1].toStdString();  // BTN_RIGHT
    EXPECT_TRUE(calls[2].endsWith(QStringLiteral("273, 0)"))) << calls[2].toStdString();
    // An absolute position has meaning only within a shared screen, so a pointer session selects
    // its source, and does so once.
    EXPECT_EQ(test::callsOf(*portal, kPath, {QStringLiteral("SelectSources")}).size(), 1);
}

TEST_F(PortalTest, RefusedConsentSendsNothing)
{
    // The consent dialog is answered with code 1, a refusal.
    auto portal = startPortal(bus, {{QStringLiteral("consent"), 1}});
    PortalInput input(bus.connection(), 5000);
    std::optional<bool> answer;
    input.open(platform::InputDevice::Keyboard, [&answer](bool allowed) { answer = allowed; });
    // Sent before the answer, this key is held back and must be dropped on refusal, not kept for
    // later. The same key after the refusal covers the other path.
    actions::KeyPressAction(input, 0x41, false);
    ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    actions::KeyPressAction(input, 0x41, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inputCalls(*portal).isEmpty());
}

TEST_F(PortalTest, ASessionTheDesktopClosedIsRequestedAnew)
{
    auto portal = startPortal(bus, {});
    PortalInput input(bus.connection(), 5000);
    ASSERT_EQ(openSession(input, platform::InputDevice::Keyboard), true);
    EXPECT_TRUE(input.sessionOpen());
    testCall(bus, "CloseSession");
    // The news of the closing comes as a signal, so the event loop has to run before the input
    // side knows of it. Opening again earlier would still find the old session.
    ASSERT_TRUE(runUntil([&] { return !input.sessionOpen(); }));

    std::optional<bool> answer;
    input.open(platform::InputDevice::Keyboard, [&answer](bool allowed) { answer = allowed; });
    actions::KeyPressAction(input, 0x41, false);
    ASSERT_TRUE(runUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    // The second CreateSession shows that the closed session wasn't used again.
    EXPECT_EQ(test::callsOf(*portal, kPath, {QStringLiteral("CreateSession")}).size(), 2);
    // Two calls are the press and release of the one key sent, held back until the new session was
    // allowed. Key 0x41 without Shift arrives as 97, a small a.
    ASSERT_TRUE(runUntil([&] { return inputCalls(*portal).size() == 2; }));
    EXPECT_TRUE(inputCalls(*portal).first().endsWith(QStringLiteral("97, 1)")));
}

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before any test runs, as the event loop and the D-Bus connections depend on it.
    // No window is opened, so the core application is enough.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
