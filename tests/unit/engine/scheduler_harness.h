#pragma once
// A scheduler wired to fakes: a clock that moves when told, monitors that
// answer what the test sets, a view and timers that record what they are told.
#include "actions/screenshot.h"
#include "engine/scheduler.h"
#include "i18n/catalogue.h"
#include "platform/fake/fakes.h"
#include "storage/config_store.h"
#include "task/task_editor.h"


#include <deque>
#include <functional>
#include <map>

namespace zt::engine::testing {

class FakeMonitors : public Monitors {
public:
    std::uint32_t idle = 0;
    bool idleReadable = true;  // false: the session stopped reporting idle time
    std::uint8_t cpu = 0;
    std::deque<bool> netAnswers;  // consumed front to back; empty: met
    std::optional<std::uint64_t> netRate;  // what each check measured
    QStringList runningPrograms;
    int netWindowsStarted = 0;
    QStringList calls;

    std::optional<std::uint32_t> idleSeconds() override
    {
        return idleReadable ? std::optional<std::uint32_t>(idle) : std::nullopt;
    }
    std::uint8_t cpuPercent() const override { return cpu; }
    void startNetWindow() override { ++netWindowsStarted; }
    NetUsageCheck netUsageMet(const NetUsageSettings&, std::int64_t windowSeconds) override
    {
        calls.append(QStringLiteral("netUsageMet %1").arg(windowSeconds));
        if (netAnswers.empty())
            return {true, netRate};
        const bool met = netAnswers.front();
        netAnswers.pop_front();
        return {met, netRate};
    }
    // The interface's contract: the whole name, ignoring letter case.
    bool watchedProgramRunning(const QString& name, task::WatchBy by) override
    {
        calls.append(QStringLiteral("watched %1").arg(name));
        if (by == task::WatchBy::None)
            return true;
        return runningPrograms.contains(name, Qt::CaseInsensitive);
    }
    QStringList windowTitles() override { return {}; }
    QStringList processNames() override { return runningPrograms; }
    QStringList adapterNames() override { return {}; }
};

class RecordingView : public CountdownView {
public:
    Screen screen;
    QStringList calls;
    int renders = 0;
    void render(const Screen& s) override
    {
        screen = s;
        ++renders;
    }
    void showWarning(const QString& text, const QString& caption) override
    {
        calls.append(QStringLiteral("warning %1 %2").arg(text, caption));
    }
    // What the user answers to a question.
    bool answerYes = true;
    bool askYesNo(const QString& text, const QString& caption) override
    {
        calls.append(QStringLiteral("question %1 %2").arg(text, caption));
        return answerYes;
    }
    void placeCountdown() override { calls.append(QStringLiteral("placeCountdown")); }
    void saveCountdownPosition() override { calls.append(QStringLiteral("saveCountdownPosition")); }
    void minimizeApplication() override { calls.append(QStringLiteral("minimizeApplication")); }
    void restoreApplication() override { calls.append(QStringLiteral("restoreApplication")); }
    void bringApplicationToFront() override { calls.append(QStringLiteral("bringToFront")); }
    void focusCountdown() override { calls.append(QStringLiteral("focusCountdown")); }
    void alertCountdown() override { calls.append(QStringLiteral("alertCountdown")); }
    void focusResultWindow(actions::ResultWindowKind kind) override
    {
        calls.append(QStringLiteral("focusResultWindow %1").arg(int(kind)));
    }
    void clearPasswordEntry() override { calls.append(QStringLiteral("clearPasswordEntry")); }
    void previewStopped() override { calls.append(QStringLiteral("previewStopped")); }
    void quit() override { calls.append(QStringLiteral("quit")); }

    bool warned() const { return !calls.filter(QStringLiteral("warning")).isEmpty(); }
    bool quitCalled() const { return calls.contains(QStringLiteral("quit")); }
};

// Suspends as the machine does: the call returns once it woke up again.
class SleepingPower : public fake::FakePower {
public:
    std::function<void()> whileAsleep;
    bool suspend(bool hibernate, bool force, bool disableWake) override
    {
        const bool ok = FakePower::suspend(hibernate, force, disableWake);
        if (whileAsleep)
            whileAsleep();
        return ok;
    }
};

class RecordingTimers : public TimerControl {
public:
    std::map<EngineTimer, bool> running;
    void setTimerRunning(EngineTimer timer, bool on) override { running[timer] = on; }
};

// Everything a scheduler needs, with a task the tests then adjust.
struct Harness {
    i18n::Catalogue catalogue;  // nothing loaded: texts read "[id]"
    storage::ConfigStore config;
    task::TaskEditor editor{catalogue, task::EditorServices{}};
    fake::FakeClock clock;
    FakeMonitors monitors;
    SleepingPower power;
    fake::FakeInput input;
    fake::FakeShell shell;
    fake::FakeWindows windows;
    fake::FakeProcesses processes;
    fake::FakeScreenSaver screenSaver;
    fake::FakeSystem system;
    fake::FakeScreen screenSource;
    fake::FakeImageWriter imageWriter;
    actions::ScreenCapturer capturer{screenSource, imageWriter};
    fake::FakeAudioPlayer actionPlayer;
    fake::FakeAudioPlayer previewPlayer;
    RecordingView view;
    RecordingTimers timers;
    fake::FakeNotifications notifications;
    // Where the scheduler sends its warnings: the fake above unless a test
    // brings a real client.
    platform::Notifications* notifier = &notifications;
    int remembered = 0;
    Scheduler scheduler{SchedulerDeps{
        editor, catalogue, config, clock, monitors,
        ActionPlatform{power, input, shell, windows, processes, screenSaver, system, capturer, actionPlayer,
                       previewPlayer},
        view, timers, ProgramFolders{false, QStringLiteral("/tmp/zt-shots"), QStringLiteral("/opt/zt")},
        [this](const task::TaskRecord&) { ++remembered; }, QStringLiteral("Zentor Timer"), QLocale(QLocale::English),
        notifier}};

    explicit Harness(platform::Notifications* realNotifier = nullptr)
        : notifier(realNotifier ? realNotifier : &notifications)
    {
        task().action = task::Action::ShowText;
        task().message.text = QStringLiteral("Tea is ready");
        task().condition = task::Condition::AfterDelay;
        task().delay.time = QTime(0, 0, 10, 1);
    }

    task::TaskRecord& task() { return editor.record(); }
    const Screen& shown() const { return view.screen; }
    const CountdownScreen& countdown() const { return view.screen.countdown; }

    // One second passes: the idle timer and the trigger timer each fire once.
    void second(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(1000);
            scheduler.IdleTick();
            scheduler.Tick();
        }
    }
    // Seconds until the run stops counting (fired and ended, or quit), at most `limit`.
    int secondsUntilFired(int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            second();
            if (!scheduler.timerRunning(EngineTimer::Tick))
                return i;
        }
        return -1;
    }
};

inline QString tr(const char* id)
{
    return QStringLiteral("[%1]").arg(QLatin1String(id));
}

}  // namespace zt::engine::testing
