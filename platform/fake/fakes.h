/*
 * Lets a test run program logic without a real desktop, sound, network or passing time. A test
 * sets the public fields, hands the fake to the code through its platform interface and then looks
 * at the recorded lines or the changed fields. Fakes that only answer questions, such as those for
 * idle time and network, have no Recorder and leave no lines. Where the real thing would answer
 * later, as with consent, captures or notifications, the test has to call an extra method to make
 * the answer arrive.
 */
#pragma once
// Fakes of the platform interfaces. Each records the calls it receives in
// `calls` (a readable line per call) and answers from public fields that a test sets.
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/idle.h"
#include "platform/input.h"
#include "platform/jpeg.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/power.h"
#include "platform/processes.h"
#include "platform/processor_load.h"
#include "platform/screen.h"
#include "platform/screensaver.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "platform/windows.h"

#include <QStringList>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace zt::fake {

// Lines are kept in call order and pile up until the test clears them. Each fake has its own list,
// so the order of calls between two fakes cannot be read from them.
class Recorder {
public:
    QStringList calls;
    void record(const QString& call) { calls.append(call); }
};

// A clock that moves only when told to.
class FakeClock : public platform::Clock {
public:
    // Wall and monotonic time are separate fields: changing wall alone acts like a clock being
    // set, with no time having passed on the monotonic side.
    QDateTime wall = QDateTime(QDate(2024, 3, 5), QTime(7, 5, 9));
    std::int64_t mono = 1'000'000;
    std::vector<int> sleeps;
    QDateTime now() const override { return wall; }
    std::int64_t monotonicMs() const override { return mono; }
    // Returns at once but moves both clocks, so code that waits in a loop still sees time pass.
    // After sleepMs(500) on a new clock, mono is 1'000'500 and sleeps holds 500.
    void sleepMs(int ms) override { sleeps.push_back(ms); advanceMs(ms); }
    // Moves both clocks forward.
    void advanceMs(std::int64_t ms) { wall = wall.addMSecs(ms); mono += ms; }
};

class FakePower : public platform::Power, public Recorder {
public:
    platform::PowerAvailability avail;
    // One answer shared by ending the session, suspending and locking; a test that needs them to
    // differ must change it between calls.
    bool result = true;
    // The question is recorded too, so its line appears among those of the real actions.
    platform::PowerAvailability availability() override { record(QStringLiteral("availability")); return avail; }
    bool exitSession(std::uint32_t flags) override;
    bool suspend(bool hibernate, bool force, bool disableWake) override;
    bool lockSession() override { record(QStringLiteral("lockSession")); return result; }
};

class FakeIdle : public platform::IdleTime {
public:
    // Starts as zero seconds, meaning just active; nullopt means that no idle time can be given.
    std::optional<std::uint32_t> seconds = 0;
    std::optional<std::uint32_t> idleSeconds() override { return seconds; }
};

class FakeProcessorLoad : public platform::ProcessorLoad {
public:
    int count = 1;
    // An entry may itself be nullopt, which puts one failed reading between good ones.
    std::deque<std::optional<platform::ProcessorTimes>> readings;  // consumed front to back
    int processorCount() override { return count; }
    std::optional<platform::ProcessorTimes> read() override;
};

class FakeNetwork : public platform::Network {
public:
    // The default is a successful answer with no rows; nullopt is the separate case of no answer.
    // The same holds for addresses.
    std::optional<std::vector<platform::InterfaceRow>> rows = std::vector<platform::InterfaceRow>{};
    std::optional<std::map<std::uint32_t, QString>> addresses = std::map<std::uint32_t, QString>{};
    std::optional<std::vector<platform::InterfaceRow>> interfaces() override { return rows; }
    std::optional<std::map<std::uint32_t, QString>> ipv4Addresses() override { return addresses; }
};

class FakeWindows : public platform::Windows, public Recorder {
public:
    struct Window {
        platform::WindowId id;
        QString title;
        // Set to false for a window that ignores the polite request, so that it is still there
        // when the caller goes on to the abrupt one.
        bool closesOnPoliteRequest = true;
        bool closesOnAbruptRequest = true;
    };
    // Closing removes entries from here, so a test can also check what is left.
    std::vector<Window> windows;           // in the system's order
    std::optional<QStringList> titlesOverride;  // when set, windowTitles() answers this
    bool minimizeResult = true;
    std::optional<QStringList> windowTitles() override;
    std::optional<platform::WindowId> findByTitle(const QString& title) override;
    bool closePolitely(platform::WindowId window) override;
    bool closeAbruptly(platform::WindowId window) override;
    bool minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout) override;
};

// Terminating only records the pid and gives the set result. The process stays in the list until
// the test removes it, even after a success.
class FakeProcesses : public platform::Processes, public Recorder {
public:
    std::vector<platform::ProcessInfo> processes;
    bool terminateResult = true;
    std::vector<platform::ProcessInfo> list() override { return processes; }
    bool terminate(std::int64_t pid) override;
};

class FakeInput : public platform::Input, public Recorder {
public:
    QPoint cursor{10, 20};
    void key(std::uint8_t vk, bool down, bool extended) override;
    void mouseButton(platform::MouseButton button, bool down) override;
    QPoint cursorPos() override { return cursor; }
    void setCursorPos(QPoint pos) override;

    // A desktop that asks for consent: open() waits for answerConsent().
    bool asksConsent = false;
    // Starts as true. With asksConsent set, open() leaves it alone until the answer, so a test of
    // a closed session sets it to false first. close() does not change it either.
    bool open_ = true;  // what sessionOpen() reports
    QStringList sessionCalls;  // "open keyboard", "open pointer", "close"; apart from the events
    // One answerConsent() call answers all of these with the same value.
    std::vector<std::function<void(bool)>> consentWaiting;
    void open(platform::InputDevice device, std::function<void(bool)> done) override;
    bool sessionOpen() const override { return open_; }
    void close() override;
    void answerConsent(bool allowed);
};

class FakeScreen : public platform::Screen {
public:
    bool available = true;
    // 4 * 4 * 4 = 64 bytes, all 0x80, so each captured picture is one even tone unless the test
    // writes into it.
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(4 * 4 * 4, 0x80);
    std::optional<platform::ScreenImage> capturePrimary() override;

    // A desktop that answers later: captures and the permission request wait
    // for answer(), oldest first.
    bool answersLater = false;
    // Each answer() serves one entry: a permission request followed by a capture needs two calls,
    // and a call with nothing waiting does nothing.
    std::vector<std::function<void(const platform::CaptureResult&)>> waiting;
    // Counts permission requests in both modes, as this fake records no lines.
    int prepared = 0;
    void captureAsync(std::function<void(const platform::CaptureResult&)> done) override;
    void prepareCapture(std::function<void(platform::CaptureFailure)> done) override;
    void answer(platform::CaptureFailure failure = platform::CaptureFailure::None);
};

class FakeImageWriter : public platform::ImageWriter, public Recorder {
public:
    bool result = true;
    // Reaches the caller only when result is false.
    QString errorText = QStringLiteral("Permission denied");
    bool writeJpeg(const platform::ScreenImage& image, int quality, const QString& path, QString* error) override;
    bool writeBmp(const platform::ScreenImage& image, const QString& path, QString* error) override;
};

class FakeScreenSaver : public platform::ScreenSaver, public Recorder {
public:
    bool setActive(bool active) override;
};

class FakeShell : public platform::Shell, public Recorder {
public:
    // Decides both open() and openUrl(), while check() answers from checkResult alone, so a check
    // can pass and the opening still fail.
    bool result = true;
    QString desktop = QStringLiteral("/home/user/Desktop");
    QString autostart = QStringLiteral("/home/user/.config/autostart");
    // What open() and check() answer: a failure reason makes open() fail.
    QString failure;
    platform::OpenCheck checkResult;
    platform::OpenOutcome open(const QString& file, const QString& parameters, const QString& workingFolder,
                               platform::ShowMode show) override;
    platform::OpenCheck check(const QString& file, const QString& workingFolder) override;
    // Declaring this one hides the base class's functions of the same name, which is why the using
    // line follows.
    bool openUrl(const QString& urlOrPath) override;
    using platform::Shell::openUrl;
    QString desktopFolder() override { return desktop; }
    QString autostartFolder() override { return autostart; }
};

class FakeAudioPlayer : public platform::AudioPlayer, public Recorder {
public:
    // Follows the calls as a real player would: pause() works only while playing and resume() only
    // while paused, though either is recorded in any state.
    platform::PlayerStatus state = platform::PlayerStatus::Idle;
    bool runResult = true;
    bool validMp3 = true;
    QString fileName;
    bool loop = false;
    platform::AudioInput input = platform::AudioInput::Mp3;
    // Holds one handler; setting another replaces it. Only finish() calls it, so a test decides
    // when a sound has ended.
    std::function<void()> done;
    void setFileName(const QString& path) override;
    void setLoop(bool value) override;
    void selectInput(platform::AudioInput value) override;
    bool run() override;
    void pause() override;
    void resume() override;
    void stop(bool async) override;
    platform::PlayerStatus status() const override { return state; }
    void setDoneHandler(std::function<void()> handler) override { done = std::move(handler); }
    bool isValidMp3(const QString& path) override;
    // Simulates the end of playback.
    void finish();
};

// Records what the desktop would show; a test plays the user or the server
// through the events.
class FakeNotifications : public platform::Notifications, public Recorder {
public:
    // Handlers left unset are skipped, so a test need not fill in all of them.
    platform::NotificationEvents events;
    // What the desktop shows now; empty when nothing is shown.
    std::optional<platform::NotificationContent> shown;
    void setEvents(platform::NotificationEvents e) override { events = std::move(e); }
    void show(const platform::NotificationContent& content) override;
    void close() override;
    // The user clicks a button / closes it; the server turns it away.
    void click(const QString& key);
    // Does nothing when no notification is shown, so a second call in a row raises no second
    // event.
    void dismiss();
    void refuse();
};

class FakeHttp : public platform::HttpClient, public Recorder {
public:
    // The url must match in full, including letter case and any query part.
    std::map<QString, QByteArray> pages;  // url -> body; others fail
    // Answers from the event loop, as the real client does.
    void get(const QString& url, Done done) override;
};

class FakeSystem : public platform::SystemInfo {
public:
    // The fields do not depend on each other: another user name leaves the appData path as it is.
    QString computer = QStringLiteral("desk-01");
    QString user = QStringLiteral("anna");
    bool spanish = false;
    QString appData = QStringLiteral("/home/anna/.local/share");
    QString computerName() override { return computer; }
    QString userName() override { return user; }
    bool userLanguageIsSpanish() override { return spanish; }
    QString localAppDataFolder() override { return appData; }
};

}  // namespace zt::fake
