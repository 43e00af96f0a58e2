// Every window in each language on a 1280x800 screen with a window manager,
// reviewed as tests/support/window_review.h describes; the pictures are kept
// under test-artifacts/screenshots/<lang>/. The options dialog, help menu,
// about box, contributors window and reminder are reviewed by the options test.
#include "app/editor/placeholder_help_window.h"
#include "app/language_chooser.h"
#include "app/main_window.h"
#include "app/run/run_view.h"
#include "i18n/catalogue.h"
#include "i18n/language_choice.h"
#include "platform/fake/fakes.h"
#include "tests/support/editor_models.h"
#include "tests/support/window_review.h"
#include "tests/support/window_test_main.h"
#include "tests/support/x_server.h"
#include "tests/unit/engine/scheduler_harness.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace zt;
using zt::test::review;

namespace {

// Each code is both the test parameter and the language name given to the catalogue and to the
// review.
const char* const kLanguages[] = {"EN", "PL", "NL", "ES"};

// Each test gets its own temporary folder and a catalogue loaded in the language of its parameter.
// SetUp runs before the test body, so windows built there can use the texts at once.
class Screenshots : public ::testing::TestWithParam<const char*> {
protected:
    QString language() const { return QString::fromLatin1(GetParam()); }
    void SetUp() override { catalogue.load(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), language()); }

    QTemporaryDir root;
    i18n::Catalogue catalogue;
};

TEST_P(Screenshots, LanguageChooser)
{
    // The buttons are read from the Lang folder and not from the fixture's catalogue. The language
    // of the parameter only goes to the review.
    app::LanguageChooser chooser(i18n::languageChooserButtons(false, QStringLiteral(ZT_PROGRAM_DATA "/Lang")));
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    review(&chooser, language(), QStringLiteral("language-chooser"));
}

TEST_P(Screenshots, MainWindowWithEachPanel)
{
    // The models, fakes and dialogs are declared before the context and the window that work with
    // them, so they are destroyed after both.
    test::EditorModels models(catalogue, root.path());
    fake::FakeAudioPlayer player;
    fake::FakeShell shell;
    test::ScriptedDialogs dialogs;
    app::EditorContext context(*models.editor, *models.schemes, *models.histories, catalogue, player, shell, dialogs);
    context.configFolder = models.config;
    // A fixed cursor position and processor load keep the pictures independent of the machine the
    // test runs on.
    context.cursorPos = [] { return QPoint(321, 123); };
    context.cpuLoad = [] { return std::optional<std::uint8_t>(42); };
    context.expandPlaceholders = [](const QString& text) { return text; };
    app::MainWindow window(app::MainWindow::Callbacks{}, context);
    window.applyTexts(catalogue);
    window.adjustSize();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The frame geometry includes the window manager's border and title bar, so the sizes are
    // checked once the window is exposed. A window larger than 1280x800 would not fit the screen.
    EXPECT_LE(window.frameGeometry().width(), 1280);
    EXPECT_LE(window.frameGeometry().height(), 800);

    // These are the object names of the radio buttons. One window is clicked through in this
    // order, so each picture starts from the state the previous click left.
    const char* const actions[] = {"RadioButton6",  "RadioButton1",  "RadioButton3",  "RadioButton2",
                                   "RadioButton4",  "RadioButton5",  "RadioButton11", "RadioButton7",
                                   "RadioButton28", "RadioButton8",  "RadioButton9",  "RadioButton17",
                                   "RadioButton18", "RadioButton19", "RadioButton20", "RadioButton21"};
    for (const char* radio : actions) {
        // A renamed or missing button ends the test with its name, before the null pointer could
        // be clicked.
        auto* button = window.findChild<QRadioButton*>(QLatin1String(radio));
        ASSERT_NE(button, nullptr) << radio;
        button->click();
        review(&window, language(), QStringLiteral("main-action-%1").arg(QLatin1String(radio)));
    }
    // The loop above ended on RadioButton21. Going back to RadioButton6 gives all the condition
    // pictures the same action. The pointer needs no check, as the loop has already found this
    // button.
    window.findChild<QRadioButton*>(QStringLiteral("RadioButton6"))->click();
    const char* const conditions[] = {"rb_ogodzinie",   "rb_zaokreslony",     "rb_cyklicznie", "rb_bezczynnosc",
                                      "rb_po_bezczynnosci", "rb_cpu_uzycie", "rb_po_programie", "rb_net_usage"};
    for (const char* radio : conditions) {
        auto* button = window.findChild<QRadioButton*>(QLatin1String(radio));
        ASSERT_NE(button, nullptr) << radio;
        button->click();
        review(&window, language(), QStringLiteral("main-condition-%1").arg(QLatin1String(radio)));
    }
    // A refused activation: marked fields, the message line and the focus on the first one.
    window.findChild<QRadioButton*>(QStringLiteral("rb_cpu_uzycie"))->click();
    // The values go into the editor model and not into the widgets, so the window has to follow
    // the model. With an empty text, a zero and the letter x, the check below must refuse the
    // task.
    models.editor->setText(task::Text::ComboBox4, QString());
    models.editor->setText(task::Text::Edit1, QStringLiteral("0"));
    models.editor->setCpuWindowUnit(task::TimeUnit::Minutes);
    models.editor->setText(task::Text::Edit2, QStringLiteral("x"));
    // Validation is called directly, without an activation button. It has to come before the
    // review, which pictures the refusal.
    EXPECT_FALSE(engine::validateEditorTask(*models.editor));
    review(&window, language(), QStringLiteral("main-refused"));

    // The help window has the main window as its parent, yet both live on the stack. Declared
    // later, it is destroyed first and leaves its parent; in the other order the parent would
    // delete a stack object.
    app::PlaceholderHelpWindow help(catalogue, context.expandPlaceholders, &window);
    // One help window serves both modes. Hiding it after each picture means that the next pass
    // shows it anew and waits for it again.
    for (bool oneFile : {false, true}) {
        help.showFor(QStringLiteral("%Y-%M-%D"), oneFile);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
        review(&help, language(), oneFile ? QStringLiteral("placeholder-help-one-file")
                                          : QStringLiteral("placeholder-help"));
        help.hide();
    }
}

// The run windows as the scheduler fills them for a real run.
struct LiveRun {
    // The members are built before this body runs, so the view has already been given the
    // catalogue when the language is loaded into it. The delay is 3 s and 1 ms, and tests change
    // the task further before they activate it.
    explicit LiveRun(const QString& language)
    {
        h.catalogue.load(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), language);
        h.task().delay.time = QTime(0, 0, 3, 1);
    }
    // Brings the view up to date with the scheduler. Tests call it after each step they want to
    // see, as a picture taken without it would show the state of the last call.
    void show() { view.render(h.shown()); }
    // The order of these members matters: the view's initializer uses the harness and the folder,
    // so both must be declared above it. They also outlive it.
    engine::testing::Harness h;
    QTemporaryDir config;
    app::run::RunView view{h.catalogue, config.path(), nullptr, nullptr, {}};
};

TEST_P(Screenshots, CountdownAndPasswordPrompt)
{
    LiveRun run(language());
    // The password is part of the task and is set before activation.
    run.h.task().passwordOn.checked = true;
    run.h.task().password.text = QStringLiteral("Secret");
    run.h.scheduler.Activate();
    // One second of the delay of about three has passed, so the countdown is still running in the
    // picture.
    run.h.second();
    run.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.view.countdown()));
    review(&run.view.countdown(), language(), QStringLiteral("countdown-running"));

    // With a password set, the pause is not carried out at once but brings up the prompt. A wrong
    // password leaves the prompt to be pictured, and the right one lets the pause through, so the
    // countdown then shows as paused.
    run.h.scheduler.TogglePause();
    run.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.view.prompt()));
    run.h.scheduler.PasswordOk(QStringLiteral("wrong"));
    run.show();
    review(&run.view.prompt(), language(), QStringLiteral("password-wrong"));
    run.h.scheduler.PasswordOk(QStringLiteral("Secret"));
    run.show();
    review(&run.view.countdown(), language(), QStringLiteral("countdown-paused"));
}

TEST_P(Screenshots, ResultWindowsAndTheEndedCountdown)
{
    using task::Action;
    using Kind = actions::ResultWindowKind;
    // Pairs each action with the kind of result window it opens; the name labels both the picture
    // and a failed wait.
    const struct {
        Action action;
        Kind kind;
        const char* name;
    } cases[] = {
        {Action::ShowText, Kind::Message, "result-message"},
        {Action::PlaySound, Kind::Sound, "result-sound"},
        {Action::RunProgram, Kind::ProgramStarted, "result-program"},
        {Action::CloseProgram, Kind::ProgramClosed, "result-close-program"},
    };
    for (const auto& c : cases) {
        LiveRun run(language());
        run.h.task().action = c.action;
        // A sound that exists, so the window says it plays (the player is a fake).
        const QString bell = run.config.filePath(QStringLiteral("bell.oga"));
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. The file lies in the run's temporary folder and goes away with it.
        QFile(bell).open(QIODevice::WriteOnly);
        // The fields for the sound, the program and the window to close are filled in every pass,
        // whatever the action, which keeps the loop free of cases.
        run.h.task().soundFile.text = bell;
        run.h.task().program.text = QStringLiteral("/usr/bin/true");
        run.h.task().closeTarget.text = QStringLiteral("Notes - Editor");
        run.h.scheduler.Activate();
        run.h.secondsUntilFired(5);
        run.show();
        QWidget& result = run.view.resultWindow(c.kind);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&result)) << c.name;
        review(&result, language(), QString::fromLatin1(c.name));
        // The ended countdown is pictured in the first pass only, so its name is used once per
        // language.
        if (c.action == Action::ShowText)
            review(&run.view.countdown(), language(), QStringLiteral("countdown-ended"));
    }
}

TEST_P(Screenshots, EndedRunsAndMeasuredConditions)
{
    using task::Action;
    using task::Condition;
    // The setup changes the harness before activation, and the seconds say how long the run goes
    // on before the picture. They follow the case: 3 for the delay from LiveRun, 16 to get past a
    // watch interval of 15 s, 61 to get past a network window of one minute.
    const struct {
        const char* name;
        std::function<void(engine::testing::Harness&)> setup;
        int seconds;
    } cases[] = {
        {"countdown-ended-lock", [](engine::testing::Harness& h) { h.task().action = Action::LockComputer; }, 3},
        {"countdown-ended-screenshot",
         [](engine::testing::Harness& h) {
             // A long path with spaces shows how the countdown window lays out a long text.
             h.task().action = Action::Screenshot;
             h.task().screenshotOneFile.checked = true;
             h.task().screenshotPath.text =
                 QStringLiteral("/home/someone/Pictures/evening shots of the build server/shot-2026-12-14.jpg");
         },
         3},
        {"countdown-ended-program-failed",
         [](engine::testing::Harness& h) {
             // The shell is told to fail. With quiet checked the countdown window is the one
             // pictured; the end of this test runs the same program without quiet and pictures the
             // result window.
             h.task().action = Action::RunProgram;
             h.task().quiet.checked = true;
             h.task().program.text = QStringLiteral("/opt/tools/nightly-backup");
             h.shell.result = false;
             h.shell.failure = QStringLiteral("Permission denied");
         },
         3},
        {"countdown-waiting-program",
         [](engine::testing::Harness& h) {
             // The watched program is also in the list of running programs, so the condition is
             // not met and the countdown goes on waiting.
             h.task().action = Action::ShutDown;
             h.task().condition = Condition::AfterProgramEnds;
             h.task().watchedProgram.text = QStringLiteral("firefox-esr");
             h.task().watchBy = task::WatchBy::FileName;
             h.task().watchInterval.text = QStringLiteral("15");
             h.task().watchIntervalUnit = task::TimeUnit::Seconds;
             h.monitors.runningPrograms = {QStringLiteral("firefox-esr")};
         },
         16},
        {"countdown-waiting-cpu",
         [](engine::testing::Harness& h) {
             // A load of 12 is not below the threshold of 5, so the run is still waiting when the
             // picture is taken.
             h.task().action = Action::Hibernate;
             h.task().condition = Condition::CpuUsage;
             h.task().cpuCompare = task::CpuCompare::Below;
             h.task().cpuThreshold.text = QStringLiteral("5");
             h.task().cpuWindow.text = QStringLiteral("60");
             h.monitors.cpu = 12;
         },
         2},
        {"countdown-waiting-network",
         [](engine::testing::Harness& h) {
             // The measured rate of 34 is not below 5 and the prepared answers are both false, so
             // the run keeps waiting after its first minute.
             h.task().action = Action::ShutDown;
             h.task().condition = Condition::NetUsage;
             h.task().netAdapter.selected = 0;
             h.task().netDirection = task::NetDirection::Download;
             h.task().netCompare = task::NetCompare::Below;
             h.task().netRate.text = QStringLiteral("5");
             h.task().netWindowMinutes.text = QStringLiteral("1");
             h.monitors.netAnswers = {false, false};
             h.monitors.netRate = 34;
         },
         61},
    };
    // A new run in each pass keeps the settings and fake answers of one case out of the next.
    for (const auto& c : cases) {
        LiveRun run(language());
        c.setup(run.h);
        run.h.scheduler.Activate();
        run.h.second(c.seconds);
        run.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.view.countdown())) << c.name;
        review(&run.view.countdown(), language(), QString::fromLatin1(c.name));
    }
    // The result window of a program that did not start.
    LiveRun run(language());
    // Quiet is left unchecked here, so the failure and its reason have a result window to appear
    // in.
    run.h.task().action = Action::RunProgram;
    run.h.task().program.text = QStringLiteral("/opt/tools/nightly-backup");
    run.h.shell.result = false;
    run.h.shell.failure = QStringLiteral("No such file or directory");
    run.h.scheduler.Activate();
    run.h.secondsUntilFired(5);
    run.show();
    QWidget& result = run.view.resultWindow(actions::ResultWindowKind::ProgramStarted);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&result));
    review(&result, language(), QStringLiteral("result-program-failed"));
}

// Runs the five tests above once for each of the four languages, 20 runs in all.
INSTANTIATE_TEST_SUITE_P(Languages, Screenshots, ::testing::ValuesIn(kLanguages));

}  // namespace

int main(int argc, char** argv)
{
    return zt::test::runWindowTests(argc, argv);
}
