// The windows as a screen reader meets them: the program on a private X server
// and a private session bus with its own accessibility bus (at-spi2-core), read
// by a real client of that bus (pyatspi). Every control that takes the focus,
// in every action and condition panel of the main window and in the options
// dialog and in the result windows of a run, has a name to speak; captions with
// a key letter keep it unique among the controls on screen together, in every
// language, and the letter reaches its control.
#include "app/dialogs/auxiliary_services.h"
#include "app/dialogs/options_dialog.h"
#include "app/dialogs/pickers.h"
#include "app/main_window.h"
#include "app/run/run_view.h"
#include "app/startup.h"
#include "app/window_placement.h"
#include "platform/fake/fakes.h"
#include "storage/text_file.h"
#include "tests/support/child_process.h"
#include "tests/support/editor_models.h"
#include "tests/support/x_server.h"
#include "tests/unit/engine/scheduler_harness.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace zt;

// Readable failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Copies only the files directly inside `from`: the iterator is not told to descend into
// subfolders. A file already present in `to` stays as it is, because QFile::copy does not
// overwrite.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile::copy(file, to + QLatin1Char('/') + it.fileName());
    }
}

// What the accessibility bus tells about this program's showing, focusable
// controls. The event loop keeps running meanwhile: the program answers the
// client's questions from it.
QJsonArray focusableControls()
{
    QProcess walker;
    // Standard output must hold nothing but the JSON answer; the client's error text stays apart
    // for the failure message below.
    walker.setProcessChannelMode(QProcess::SeparateChannels);
    walker.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(ZT_WALKER), QString::number(QCoreApplication::applicationPid())});
    QDeadlineTimer deadline(60000);
    while (walker.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Still running means the 60 seconds are over. The client is killed and given 3 seconds to
    // end, so that the QProcess is not destroyed with a live child.
    if (walker.state() != QProcess::NotRunning) {
        walker.kill();
        walker.waitForFinished(3000);
        ADD_FAILURE() << "the accessibility client did not answer";
        return {};
    }
    const QJsonDocument answer = QJsonDocument::fromJson(walker.readAllStandardOutput());
    // A client that could not be started ends up here too: its output is empty, which does not
    // parse as an array. The failure recorded is not fatal, so the caller goes on with an empty
    // list.
    if (!answer.isArray()) {
        ADD_FAILURE() << "accessibility client: " << walker.readAllStandardError().toStdString()
                      << answer.toJson().toStdString();
        return {};
    }
    return answer.array();
}

// The focusable controls of `window` that a screen reader could only call by their role.
QStringList namelessIn(const QJsonArray& controls, const QString& window)
{
    QStringList nameless;
    for (const QJsonValue& v : controls) {
        const QJsonObject c = v.toObject();
        // A name of blanks only counts as no name. Controls of other windows are passed over by
        // comparing the title the client reported, so `window` has to be the exact window title.
        if (c.value(QStringLiteral("window")).toString() == window && c.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            nameless << c.value(QStringLiteral("role")).toString() + QStringLiteral(" in ")
                            + c.value(QStringLiteral("parent")).toString();
    }
    return nameless;
}

// Key letters used twice among the controls of `window` on screen together.
QStringList repeatedKeyLetters(QWidget* window)
{
    // Maps a key letter to the caption that used it first. With "&Save" and then "&Stop", both
    // give Alt+S and the second is reported as "Alt+S: &Save / &Stop"; a third would be reported
    // against "&Save" again.
    QHash<QString, QString> seen;
    QStringList repeated;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility is judged relative to `window`, so a control on a hidden panel does not clash
        // with those on the panel being shown.
        if (!w->isVisibleTo(window))
            continue;
        QString caption;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            caption = button->text();
        else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
            caption = label->text();
        // A caption stays empty for any other kind of widget and for a label without a buddy; its
        // sequence is then empty and the widget is skipped. Buddyless labels are the business of
        // strayKeyLetters.
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty())
            continue;
        const QString letter = key.toString();
        if (seen.contains(letter))
            repeated << QStringLiteral("%1: %2 / %3").arg(letter, seen.value(letter), caption);
        else
            seen.insert(letter, caption);
    }
    return repeated;
}

// Captions on screen that show a key letter with nothing behind it: a label
// whose mark would be printed as a plain "&".
QStringList strayKeyLetters(QWidget* window)
{
    QStringList stray;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisibleTo(window) && !label->buddy() && !QKeySequence::mnemonic(label->text()).isEmpty())
            stray << label->objectName() + QStringLiteral(": ") + label->text();
    }
    return stray;
}

// Gives each test a program folder of its own in a temporary directory, runs the real startup on
// it and shows a main window fed by fakes. A fatal failure in SetUp keeps the test body from
// running, so the tests use `state` and `window` unchecked. Derived fixtures change only the
// language.
class AccessibilityTest : public ::testing::Test {
protected:
    // The lower-case language code. It is asked for in SetUp, when the object is fully
    // constructed, so an override in a derived fixture takes effect.
    virtual QString language() const { return QStringLiteral("en"); }
    void SetUp() override
    {
        // The copies have to be in place before runStartup, which is given this folder as the
        // program's.
        copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), program + QStringLiteral("/Lang"));
        copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Data"), program + QStringLiteral("/Data"));
        copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Help"), program + QStringLiteral("/Help"));
        const QString code = language();
        state.emplace(app::runStartup(program, root.path() + QStringLiteral("/share"),
                                      [code](const app::DataFolders&) { return code; }));
        ASSERT_FALSE(state->failed);
        placement.emplace(state->folders.configFolder);
        models = std::make_unique<test::EditorModels>(state->catalogue, root.path() + QStringLiteral("/editor"));
        app::EditorContext context(*models->editor, *models->schemes, *models->histories, state->catalogue, player,
                                   shell, dialogs);
        context.configFolder = models->config;
        // Constant answers: the pointer is at (0, 0), the load is 7 and placeholders come back
        // unexpanded, so these inputs do not vary with the machine the test runs on.
        context.cursorPos = [] { return QPoint(); };
        context.cpuLoad = [] { return std::optional<std::uint8_t>(7); };
        context.expandPlaceholders = [](const QString& text) { return text; };
        window = std::make_unique<app::MainWindow>(app::MainWindow::Callbacks{}, context);
        window->applyTexts(state->catalogue);
        window->show();
        // Being active takes a window manager, which main starts along with the X server.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        // The services may have been given a pointer to the main window, so they go before it.
        // After a failed SetUp both pointers can be empty, and resetting them does nothing.
        services.reset();
        window.reset();
    }

    // Has to stay ahead of `program`, whose initialiser reads root's path; members are initialised
    // in the order of declaration.
    QTemporaryDir root;
    QString program = root.path() + QStringLiteral("/program");
    std::optional<app::StartupState> state;
    std::optional<app::WindowPlacement> placement;
    std::unique_ptr<test::EditorModels> models;
    fake::FakeAudioPlayer player;
    fake::FakeShell shell;
    fake::FakeHttp http;
    fake::FakeClock clock;
    test::ScriptedDialogs dialogs;
    std::unique_ptr<app::MainWindow> window;
    std::unique_ptr<app::AuxiliaryServices> services;
};

// The names come from the same catalogue calls in every language; the options
// dialog below is read in all four.
TEST_F(AccessibilityTest, EveryFocusableControlOfTheMainWindowHasANameInEveryPanel)
{
    const QString title = window->windowTitle();
    // Sixteen actions, then eight conditions. RadioButton6 closes the actions and so stays chosen
    // while the conditions are walked; with another action last, some conditions could be
    // disabled.
    const char* const radios[] = {
        "RadioButton1", "RadioButton3", "RadioButton2", "RadioButton4", "RadioButton5", "RadioButton11",
        "RadioButton7", "RadioButton28", "RadioButton8", "RadioButton9", "RadioButton17", "RadioButton18",
        "RadioButton19", "RadioButton20", "RadioButton21", "RadioButton6", "rb_ogodzinie", "rb_zaokreslony",
        "rb_cyklicznie", "rb_bezczynnosc", "rb_po_bezczynnosci", "rb_cpu_uzycie", "rb_po_programie", "rb_net_usage",
    };
    int walked = 0;
    // The actions, then every condition under text display, which allows them all.
    for (const char* name : radios) {
        auto* radio = window->findChild<QRadioButton*>(QLatin1String(name));
        ASSERT_NE(radio, nullptr) << name;
        if (!radio->isEnabled())
            continue;
        radio->setChecked(true);
        // Lets the events posted by the switch run, so that the walk sees the new panel.
        QCoreApplication::processEvents();
        SCOPED_TRACE(name);
        const QJsonArray controls = focusableControls();
        // An empty walk would have no nameless controls either and would pass the next check.
        EXPECT_FALSE(controls.isEmpty());
        EXPECT_EQ(namelessIn(controls, title), QStringList());
        EXPECT_EQ(repeatedKeyLetters(window.get()), QStringList());
        ++walked;
    }
    // The list has 16 + 8 = 24 names, so a single radio skipped as disabled already fails the
    // test.
    EXPECT_GE(walked, 16 + 8);
}

// Runs the same set-up once per language: the parameter "PL" becomes the code "pl". The key letter
// and result window fixtures derive from it for this alone.
class OptionsAccessibilityTest : public AccessibilityTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString language() const override { return QString::fromLatin1(GetParam()).toLower(); }
};

TEST_P(OptionsAccessibilityTest, EveryFocusableControlOfTheOptionsDialogHasAName)
{
    services = std::make_unique<app::AuxiliaryServices>(
        app::AuxiliaryContext{*state, *placement, shell, http, clock, false, window.get(), {}, {}, {}, {}});
    // The dialog is still open when this returns, so the test can fetch it and have it read while
    // events are processed.
    services->showOptions();
    app::OptionsDialog* dialog = services->optionsDialog();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    const QJsonArray controls = focusableControls();
    EXPECT_GT(namelessIn(controls, dialog->windowTitle()).size() + controls.size(), 0);
    EXPECT_EQ(namelessIn(controls, dialog->windowTitle()), QStringList());
    EXPECT_EQ(repeatedKeyLetters(dialog), QStringList());
    dialog->reject();
}

// An instantiation covers one suite only, so the two fixtures derived from this one need their own
// further down.
INSTANTIATE_TEST_SUITE_P(Languages, OptionsAccessibilityTest, ::testing::Values("EN", "PL", "NL", "ES"));

// Same order as in the walk of the main window: RadioButton6, the text display, is last.
const char* const kActionRadios[] = {
    "RadioButton1", "RadioButton3", "RadioButton2", "RadioButton4", "RadioButton5", "RadioButton11",
    "RadioButton7", "RadioButton28", "RadioButton8", "RadioButton9", "RadioButton17", "RadioButton18",
    "RadioButton19", "RadioButton20", "RadioButton21", "RadioButton6",
};
const char* const kConditionRadios[] = {
    "rb_ogodzinie", "rb_zaokreslony", "rb_cyklicznie", "rb_bezczynnosc",
    "rb_po_bezczynnosci", "rb_cpu_uzycie", "rb_po_programie", "rb_net_usage",
};

// Adds nothing to the fixture; a type of its own gives these tests a suite that is instantiated
// separately.
class KeyLetterTest : public OptionsAccessibilityTest {};

// The window shows one action's and one condition's options at a time: each
// pair of them shares the window's letters with the controls always there.
TEST_P(KeyLetterTest, KeyLettersOfTheMainWindowAreUniqueWhateverItShows)
{
    int pairs = 0;
    for (const char* action : kActionRadios) {
        auto* a = window->findChild<QRadioButton*>(QLatin1String(action));
        ASSERT_NE(a, nullptr) << action;
        if (!a->isEnabled())
            continue;
        a->setChecked(true);
        for (const char* condition : kConditionRadios) {
            auto* c = window->findChild<QRadioButton*>(QLatin1String(condition));
            // Asked anew under each action, because the chosen action decides which conditions can
            // be picked.
            if (!c->isEnabled())
                continue;
            c->setChecked(true);
            QCoreApplication::processEvents();
            SCOPED_TRACE(std::string(action) + " + " + condition);
            EXPECT_EQ(repeatedKeyLetters(window.get()), QStringList());
            EXPECT_EQ(strayKeyLetters(window.get()), QStringList());
            ++pairs;
        }
    }
    // There are 16 * 8 = 128 possible pairs, and disabled ones are skipped. At least 80, five per
    // action on average, must have been checked, so the loops cannot pass by skipping nearly
    // everything.
    EXPECT_GE(pairs, 16 * 5);

    // Each of the window's menus: its commands' letters differ.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        SCOPED_TRACE(menu->objectName().toStdString());
        // One map per menu: the same letter in two different menus is no clash.
        QHash<QKeySequence, QString> seen;
        for (QAction* item : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            // Separators and commands without a key letter end here.
            if (key.isEmpty())
                continue;
            EXPECT_FALSE(seen.contains(key)) << item->text().toStdString() << " / " << seen.value(key).toStdString();
            seen.insert(key, item->text());
        }
    }
}

// Alt and the letter: a field's label puts the focus in the field, a heading
// on the chosen entry of its group, a check box turns, a button is pressed.
TEST_P(KeyLetterTest, TheKeyLetterReachesItsControl)
{
    // Two cases below depend on these choices: the letters of Label2 and Label4 lead to whichever
    // entry of the group is chosen, here RadioButton6 and rb_zaokreslony.
    window->findChild<QRadioButton*>(QStringLiteral("RadioButton6"))->setChecked(true);
    window->findChild<QRadioButton*>(QStringLiteral("rb_zaokreslony"))->setChecked(true);
    QCoreApplication::processEvents();
    // Where both names are the same, the control carries its own letter; otherwise a label or
    // another button passes the focus on.
    const struct {
        const char* caption;  // the control that carries the key letter
        const char* target;   // where the focus lands
    } cases[] = {
        {"Label3", "ComboBox1"},        {"Label2", "RadioButton6"}, {"Label4", "rb_zaokreslony"},
        {"SpeedButton1", "dt_zaokreslony"}, {"Label7", "ComboBox5"},   {"CheckBox5", "CheckBox5"},
        {"CheckBox2", "CheckBox2"},     {"btn_Aktywuj", "btn_Aktywuj"},
    };
    // Listens through the whole loop, so a click set off by another case's letter would be counted
    // too and break the expected total of 1.
    QSignalSpy activations(window->findChild<QAbstractButton*>(QStringLiteral("btn_Aktywuj")), &QAbstractButton::clicked);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        QWidget* carrier = window->findChild<QWidget*>(QLatin1String(c.caption));
        QWidget* target = window->findChild<QWidget*>(QLatin1String(c.target));
        ASSERT_TRUE(carrier && target);
        // QLabel and QAbstractButton share no base class with a text(), so the caption is read
        // through whichever cast fits.
        const QString caption = qobject_cast<QLabel*>(carrier) ? qobject_cast<QLabel*>(carrier)->text()
                                                               : qobject_cast<QAbstractButton*>(carrier)->text();
        const QKeySequence key = QKeySequence::mnemonic(caption);
        ASSERT_FALSE(key.isEmpty()) << caption.toStdString();
        auto* box = qobject_cast<QCheckBox*>(target);
        const bool wasChecked = box && box->isChecked();
        // Without this, a target still focused from an earlier step would pass without the key
        // doing anything.
        window->findChild<QWidget*>(QStringLiteral("ComboBox4"))->setFocus();  // somewhere else first
        // For "&Name" the sequence is Alt+N: key() yields only the N, and Alt is passed
        // separately.
        QTest::keyClick(QApplication::focusWidget(), key[0].key(), Qt::AltModifier);
        // The focus may also land on a child of the target, such as the line edit inside a
        // compound field.
        QTRY_VERIFY2(QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(caption));
        // Compared with the state before the key, so it does not matter whether the box started
        // checked.
        if (box)
            QTRY_COMPARE(box->isChecked(), !wasChecked);
    }
    QTRY_COMPARE(activations.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyLetterTest, ::testing::Values("EN", "PL", "NL", "ES"));

// The windows a fired run shows, as the scheduler fills them.
class ResultWindowsTest : public OptionsAccessibilityTest {};

TEST_P(ResultWindowsTest, ResultWindowsHaveNamesAndUniqueKeyLetters)
{
    using task::Action;
    using Kind = actions::ResultWindowKind;
    // Pairs an action with the kind of result window its run is expected to show.
    const struct {
        Action action;
        Kind kind;
    } cases[] = {
        {Action::ShowText, Kind::Message},
        {Action::PlaySound, Kind::Sound},
        {Action::RunProgram, Kind::ProgramStarted},
        {Action::CloseProgram, Kind::ProgramClosed},
    };
    // Leaves the screen to the result windows, which have to become active below.
    window->hide();
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.action));
        // A new harness per case, so no scheduler state carries over. Its catalogue is separate
        // from the fixture's and has to be loaded in the test's language before the run starts.
        engine::testing::Harness h;
        h.catalogue.load(program + QStringLiteral("/Lang"), language());
        h.task().delay.time = QTime(0, 0, 2, 1);
        h.task().action = c.action;
        // The inputs of the four actions are filled in whichever one is chosen, so the loop needs
        // no branch per case.
        h.task().message.text = QStringLiteral("Tea is ready");
        h.task().soundFile.text = program + QStringLiteral("/Lang/000001.en");  // a file that exists
        h.task().program.text = QStringLiteral("/usr/bin/true");
        h.task().closeTarget.text = QStringLiteral("Notes - Editor");
        h.scheduler.Activate();
        // The delay is 2 seconds and 1 millisecond. Without a positive result the run has not
        // fired, and there would be no result window to examine.
        ASSERT_GT(h.secondsUntilFired(4), 0);
        QTemporaryDir config;
        // Declared after `h` and `config`, so it is destroyed before the catalogue and the folder
        // it was given.
        app::run::RunView view{h.catalogue, config.path(), nullptr, nullptr, {}};
        view.render(h.shown());
        QWidget& result = view.resultWindow(c.kind);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&result));
        EXPECT_EQ(repeatedKeyLetters(&result), QStringList());
        EXPECT_EQ(strayKeyLetters(&result), QStringList());
        // The finishing button carries a key letter, which presses it.
        QAbstractButton* finish = result.findChild<QAbstractButton*>(QStringLiteral("SpeedButton2"));
        ASSERT_NE(finish, nullptr);
        const QKeySequence key = QKeySequence::mnemonic(finish->text());
        ASSERT_FALSE(key.isEmpty()) << finish->text().toStdString();
        // Each walk starts a Python process. Limiting it to English means 4 walks instead of 16
        // for the four cases in four languages; the key letters are still checked in each.
        if (language() == QLatin1String("en")) {
            const QJsonArray controls = focusableControls();
            EXPECT_EQ(namelessIn(controls, result.windowTitle()), QStringList());
        }
        // Qt delivers a window's shortcuts only while that window is active; having been exposed
        // is not enough for the Alt key below.
        result.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&result));
        QSignalSpy pressed(finish, &QAbstractButton::clicked);
        QTest::keyClick(&result, key[0].key(), Qt::AltModifier);
        QTRY_COMPARE(pressed.count(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultWindowsTest, ::testing::Values("EN", "PL", "NL", "ES"));

// Waits until `name` has an owner on the session bus at `address`.
bool waitForBusName(const std::string& address, const char* name)
{
    // The exit status of the pipeline is grep's: 0 only if the bus answered "boolean true". While
    // the bus is not up yet, dbus-send prints no reply, grep finds nothing and the loop tries
    // again. The address is set for dbus-send alone, not for this process.
    const std::string command = "DBUS_SESSION_BUS_ADDRESS='" + address +
                                "' dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                                "org.freedesktop.DBus.NameHasOwner string:" + name +
                                " 2>/dev/null | grep -q 'boolean true'";
    // 150 tries with pauses of 100 ms: about 15 seconds, plus the time the commands take.
    for (int i = 0; i < 150; ++i) {
        if (std::system(command.c_str()) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

}  // namespace

// Builds the surroundings from the outside in: X server, session bus, accessibility bus, then the
// application and the tests. Each step needs the one before it, and they are taken down in
// reverse. The environment is changed before QApplication exists, since Qt reads the display when
// it is constructed.
int main(int argc, char** argv)
{
    test::XServerOptions options;
    options.windowManager = true;
    options.screen = "1280x800x24";
    test::XServer server(options);
    server.exportDisplay();
    const std::string runtime = server.tempDir();
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    // A session bus of the test's own, and the accessibility bus registered on it.
    const std::string address = "unix:path=" + runtime + "/session-bus";
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + runtime, "HOME=" + runtime, "DISPLAY=" + server.display(),
                                 "DBUS_SESSION_BUS_ADDRESS=" + address, "PATH=/usr/bin:/bin"};
    // With --nofork the daemon stays the process that was spawned, so `bus` is the right pid to
    // stop later.
    const pid_t bus = test::spawnChild({"/usr/bin/dbus-daemon", "--session", "--nofork", "--address=" + address}, env);
    // The bus daemon owns this name itself, so it has an owner as soon as the daemon answers.
    if (!waitForBusName(address, "org.freedesktop.DBus")) {
        test::stopChild(bus);
        std::fprintf(stderr, "the session bus did not start\n");
        return 1;
    }
    // Started only now because it registers org.a11y.Bus on the session bus, which must already
    // accept connections.
    const pid_t launcher = test::spawnChild({"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"}, env);
    if (!waitForBusName(address, "org.a11y.Bus")) {
        // An early return has to stop these two by hand; the X server and window manager are
        // stopped by the destructor of `server`.
        test::stopChild(launcher);
        test::stopChild(bus);
        std::fprintf(stderr, "the accessibility bus did not start\n");
        return 1;
    }
    // From here on this process uses the private bus, and so does the accessibility client, which
    // inherits the environment.
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

    int result = 1;
    {
        // The inner block destroys the application while both buses and the X server are still
        // running. Stopping those first would cut its connections during its own clean-up.
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    // The launcher is a client of the session bus and is stopped before it.
    test::stopChild(launcher);
    test::stopChild(bus);
    return result;
}
