// The main window on a private X server with a window manager: the controls
// follow the editor model, tasks composed by clicks and keys are saved as the
// model would write them, loading a scheme shows in the controls, the hot-key
// field keeps F2, the language switch leaves no catalogue id on screen and
// Enter activates once. One picture per action kind is kept for review.
#include "app/editor/editor_dialogs.h"
#include "app/hotkey_code.h"
#include "app/main_window.h"
#include "app/pictures_ahead.h"
#include "engine/task_validation.h"
#include "i18n/catalogue.h"
#include "platform/fake/fakes.h"
#include "storage/text_file.h"
#include "task/autoload.h"
#include "task/history.h"
#include "task/task_editor.h"
#include "task/task_file.h"
#include "tests/support/editor_models.h"
#include "tests/support/window_test_main.h"
#include "tests/support/x_server.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

#include <memory>

using zt::task::Action;
using zt::task::Condition;
using zt::test::EditorModels;
using zt::test::ScriptedDialogs;

namespace {

// Builds one window per test over real editor models in a temporary folder, with fakes for sound,
// shell, clock and dialogs. Tests drive the controls by object name and then compare the model,
// the screen or the files. Derived fixtures change the start either through beforeWindow or by
// preparing members before they call SetUp.
class MainWindowTest : public ::testing::Test {
protected:
    // The order matters: the catalogue is loaded before the models that use it, beforeWindow runs
    // on finished models, and the window comes last, so it is constructed over whatever task the
    // hook left in the editor.
    void SetUp() override
    {
        catalogue.load(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), QStringLiteral("EN"));
        models = std::make_unique<EditorModels>(catalogue, root.path());
        beforeWindow();
        zt::app::EditorContext context(*models->editor, *models->schemes, *models->histories, catalogue, player,
                                       shell, dialogs);
        context.configFolder = models->config;
        // These fixed readings stand in for the live desktop. They come back in the expected
        // texts: the pointer gives "X: 321" in Label13 and the load gives ": 42%" in Label10.
        context.cursorPos = [] { return QPoint(321, 123); };
        context.cpuLoad = [] { return std::optional<std::uint8_t>(42); };
        // The clock is read through the fixture at each call, so a test can set clock.wall or
        // advance it long after the window was built.
        context.now = [this] { return clock.now(); };
        // Only %Y is known here, so "/shots/%Y" expands to "/shots/2024" and any other text comes
        // back unchanged.
        context.expandPlaceholders = [](const QString& text) {
            return QString(text).replace(QStringLiteral("%Y"), QStringLiteral("2024"));
        };
        zt::app::MainWindow::Callbacks callbacks;
        // Counts each activation the window asks for instead of running a task. The validation
        // flag is read at the moment of the call, so a test may switch it on after SetUp; without
        // it an activation has no effect beyond the count.
        callbacks.activate = [this] {
            ++activations;
            if (validateOnActivate)
                zt::engine::validateEditorTask(*models->editor);
        };
        window = std::make_unique<zt::app::MainWindow>(callbacks, context);
        window->applyTexts(catalogue);
        // Handed over before show, because the first show is what loads and starts a scheme named
        // on the command line. In most tests the string is empty.
        window->setCommandLineScheme(commandLine);
        window->adjustSize();
        window->show();
        // Key presses and focus checks need an active window. As a fatal assertion in SetUp, a
        // failure here keeps the test body from running at all.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The window goes first, while the models, fakes and catalogue it was given references to
    // still exist.
    void TearDown() override { window.reset(); }
    // Start-up work between the models and the window (a task loaded at start).
    virtual void beforeWindow() {}

    // Looks the control up by object name and type at any depth, on hidden pages too. A name that
    // belongs to a control of another type also gives null, and the failure message carries the
    // name.
    template <class T = QWidget>
    T* control(const char* name) const
    {
        T* w = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks near the left edge, where a check box or radio button has its
    // indicator whatever the width its layout gives it.
    void click(const char* name)
    {
        QWidget* w = control(name);
        // At most 8 pixels from the left, or the middle of a control narrower than 16, and halfway
        // down.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(qMin(8, w->width() / 2), w->height() / 2));
    }
    // Pages of a stack are told apart by their object names, the same names the case tables use.
    QString shownPanel() const { return control<QStackedWidget>("actionStack")->currentWidget()->objectName(); }
    QString shownCondition() const
    {
        return control<QStackedWidget>("conditionStack")->currentWidget()->objectName();
    }
    // Types a time into a picker from its first section on.
    void typeTime(const char* picker, const QString& digits)
    {
        auto* edit = control<QTimeEdit>(picker);
        edit->setFocus();
        // Starting from the hour section, the digits run on through minutes and seconds as each
        // section fills up: 230000 becomes 23:00:00 without separators or arrow keys.
        edit->setSelectedSection(QDateTimeEdit::HourSection);
        QTest::keyClicks(edit, digits);
    }

    // Declared first and so destroyed last: the folder stays on disk until the models that work in
    // it are gone.
    QTemporaryDir root;
    zt::i18n::Catalogue catalogue;
    std::unique_ptr<EditorModels> models;
    zt::fake::FakeAudioPlayer player;
    zt::fake::FakeShell shell;
    zt::fake::FakeClock clock;
    ScriptedDialogs dialogs;
    std::unique_ptr<zt::app::MainWindow> window;
    QString commandLine;
    int activations = 0;
    bool validateOnActivate = false;
};

// What one action button must lead to: the action in the model, the page in the action stack,
// whether conditions can be chosen, and whether CheckBox8 (quietShown) and CheckBox4
// (preScreenshotShown) are on screen.
struct ActionCase {
    const char* radio;
    Action action;
    const char* panel;
    bool conditionsEnabled;
    bool quietShown;
    bool preScreenshotShown;
};

TEST_F(MainWindowTest, EachActionShowsItsPanelConditionsAndOptions)
{
    // The rows run one after another in the same window, so each also checks that the state of the
    // row before is undone. After RadioButton17 has taken the conditions away, for example,
    // RadioButton18 has to bring them back.
    const ActionCase cases[] = {
        {"RadioButton6", Action::ShowText, "p_akcja_tekst", true, false, true},
        {"RadioButton1", Action::ShutDown, "p_akcja_wylacz_komputer", true, false, true},
        {"RadioButton3", Action::LogOff, "p_akcja_wyloguj", true, false, true},
        {"RadioButton2", Action::Restart, "p_akcja_uruchom_ponownie", true, false, true},
        {"RadioButton4", Action::Standby, "actionNoPanel", true, false, true},
        {"RadioButton5", Action::Hibernate, "actionNoPanel", true, false, true},
        {"RadioButton11", Action::LockComputer, "actionNoPanel", true, false, true},
        {"RadioButton7", Action::PlaySound, "p_akcja_dzwiek", true, true, true},
        {"RadioButton28", Action::TextAndSound, "p_akcja_tekst_plus_dzwiek", true, false, true},
        {"RadioButton8", Action::RunProgram, "p_akcja_program", true, true, true},
        {"RadioButton9", Action::CloseProgram, "p_akcja_zakoncz_app", true, true, true},
        {"RadioButton17", Action::ScreensaverOff, "p_akcja_wylacz_wygaszacz", false, false, false},
        {"RadioButton18", Action::KeyPress, "p_akcja_keypress", true, false, true},
        {"RadioButton19", Action::Stopwatch, "p_akcja_stoper", false, false, false},
        {"RadioButton20", Action::Screenshot, "p_akcja_screenshot", true, false, false},
        {"RadioButton21", Action::MouseClick, "p_akcja_mysz", true, false, true},
    };
    // Saving a picture does not create its folder, so the folder has to exist before the first
    // grab.
    QDir().mkpath(QStringLiteral(ZT_ARTIFACTS));
    const QSize sizeAtStart = window->size();
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.radio);
        click(c.radio);
        EXPECT_EQ(models->editor->task().action, c.action);
        EXPECT_TRUE(control<QRadioButton>(c.radio)->isChecked());
        EXPECT_EQ(shownPanel(), QLatin1String(c.panel));
        EXPECT_TRUE(control(c.panel)->isVisible());
        EXPECT_EQ(control("rb_zaokreslony")->isEnabled(), c.conditionsEnabled);
        // Compares two truths, so it demands something in both cases: with conditions the time
        // page is shown, and for the two actions without them (RadioButton17 and RadioButton19)
        // some other page must have replaced it.
        EXPECT_EQ(shownCondition() == QLatin1String("panel_czasow"), c.conditionsEnabled);
        EXPECT_EQ(control("CheckBox8")->isVisible(), c.quietShown);
        EXPECT_EQ(control("CheckBox4")->isVisible(), c.preScreenshotShown);
        // This option has no column in the table; the model's own visibility flag is the expected
        // value.
        EXPECT_EQ(control("CheckBox3")->isVisible(), models->editor->task().endAfterRun.visible);
        EXPECT_EQ(window->size(), sizeAtStart) << "switching actions must not resize the window";
        QCoreApplication::processEvents();  // the panel lays out its moved controls
        window->grab().save(QStringLiteral(ZT_ARTIFACTS "/action-%1.png").arg(QLatin1String(c.radio)));
    }
    // The shared message and sound controls sit in the panel on screen.
    click("RadioButton6");
    // Going from the text action straight to the combined one makes the shared controls change
    // panels, which a fresh start on RadioButton28 would not show.
    click("RadioButton28");
    EXPECT_TRUE(control("ComboBox4")->isVisible());
    EXPECT_TRUE(control("ComboBox2")->isVisible());
    // Tab follows the reading order of the panel, moved controls included.
    control<QComboBox>("ComboBox4")->lineEdit()->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // An editable list hands the focus to the line edit inside it, so the check asks whether the
    // focus is anywhere within ComboBox2 and does not compare the widgets themselves.
    EXPECT_TRUE(control("ComboBox2")->isAncestorOf(QApplication::focusWidget()));
    click("RadioButton7");
    // The sound action has no message, so the shared message field must have left the screen along
    // with the combined panel.
    EXPECT_FALSE(control("ComboBox4")->isVisible());
    EXPECT_TRUE(control("CheckBox1")->isVisible());
}

// A desktop session that cannot take screenshots or list windows: the window
// says so where the user looks, and by title cannot be chosen.
class LimitedSessionTest : public MainWindowTest {
protected:
    // The capabilities are set before the window exists, so it has to pick up the restrictions
    // while it is being built, with no later change to prompt it.
    void beforeWindow() override
    {
        zt::platform::SessionCapabilities session;
        session.session = zt::platform::SessionType::Wayland;
        // Idle time is available, so its text id sits in the last field as a note. The three
        // unavailable capabilities below carry their id in the second field, as the reason. The
        // test expects both kinds as tool tips, but only the second kind disables a control.
        session.idleTime = {true, {}, QStringLiteral("ext-idle-notify-v1"), QStringLiteral("002006")};
        session.windowList = {false, QStringLiteral("002002"), {}, {}};
        session.screenCapture = {false, QStringLiteral("002003"), {}, {}};
        session.cursorPosition = {false, QStringLiteral("002352"), {}, {}};
        models->editor->setSessionCapabilities(session);
    }
};

TEST_F(LimitedSessionTest, DisabledChoicesCarryTheirReasonAndIdleItsNote)
{
    EXPECT_FALSE(control("RadioButton20")->isEnabled());
    EXPECT_EQ(control("RadioButton20")->toolTip(), catalogue.text(QStringLiteral("002003")));
    EXPECT_EQ(control("rb_po_bezczynnosci")->toolTip(), catalogue.text(QStringLiteral("002006")));
    // A note alone does not take the choice away: the same control that carries the tool tip stays
    // enabled.
    EXPECT_TRUE(control("rb_po_bezczynnosci")->isEnabled());
    click("RadioButton9");
    EXPECT_FALSE(control("RadioButton10")->isEnabled());
    EXPECT_EQ(control("RadioButton10")->toolTip(), catalogue.text(QStringLiteral("002002")));
    // With the choice by title disabled, the action must not be left on it, so the other choice
    // has to be the checked one when the panel opens.
    EXPECT_TRUE(control<QRadioButton>("RadioButton12")->isChecked()) << "by file name is the choice";
    click("RadioButton6");
    EXPECT_FALSE(control("CheckBox4")->isEnabled());
    EXPECT_EQ(control("CheckBox4")->toolTip(), catalogue.text(QStringLiteral("002003")));

    // The pointer cannot be read: no live position, no picking, typing stays.
    click("RadioButton21");
    click("CheckBox12");
    // Both the action and CheckBox12 are on at this point, and the timer still has to rest because
    // there is no position to read.
    EXPECT_FALSE(window->findChild<QTimer*>(QStringLiteral("timer_mouse"))->isActive());
    for (const char* name : {"SpeedButton26", "Label13", "Label14"}) {
        EXPECT_FALSE(control(name)->isEnabled()) << name;
        EXPECT_EQ(control(name)->toolTip(), catalogue.text(QStringLiteral("002352"))) << name;
    }
    // Dashes take the place of the number, although the fixture's cursorPos would still answer
    // 321: the capability decides, not the callback.
    EXPECT_EQ(control<QLabel>("Label13")->text(), QStringLiteral("X: ---"));
    EXPECT_TRUE(control("Edit4")->isEnabled());
    EXPECT_TRUE(control("Edit5")->isEnabled());
}

TEST_F(MainWindowTest, EachConditionShowsItsInputs)
{
    struct ConditionCase {
        const char* radio;
        const char* page;
        const char* input;  // the one input of the page that belongs to this condition only
    };
    const ConditionCase cases[] = {
        {"rb_ogodzinie", "panel_czasow", "dt_ogodzinie"},
        {"rb_zaokreslony", "panel_czasow", "dt_zaokreslony"},
        {"rb_cyklicznie", "panel_czasow", "dt_cyklicznie"},
        {"rb_bezczynnosc", "panel_czasow", "dt_bezczynnosc"},
        {"rb_po_bezczynnosci", "panel_czasow", "dt_po_bezczynnosci"},
        {"rb_cpu_uzycie", "panel_cpu", "Label10"},
        {"rb_po_programie", "panel_po_programie", "ComboBox9"},
        {"rb_net_usage", "panel_net", "ComboBox10"},
    };
    // The conditions need an action that allows them, and RadioButton6 is one.
    click("RadioButton6");
    const QStringList pickers{QStringLiteral("dt_ogodzinie"), QStringLiteral("dt_zaokreslony"),
                              QStringLiteral("dt_cyklicznie"), QStringLiteral("dt_bezczynnosc"),
                              QStringLiteral("dt_po_bezczynnosci")};
    // Five conditions share panel_czasow, so the page name alone cannot tell them apart. Each row
    // therefore also requires the pickers of the others to be hidden. For rows such as
    // rb_cpu_uzycie, whose input is not a picker, all five must be hidden.
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.radio);
        click(c.radio);
        EXPECT_EQ(shownCondition(), QLatin1String(c.page));
        EXPECT_TRUE(control(c.input)->isVisible());
        for (const QString& picker : pickers) {
            if (picker != QLatin1String(c.input)) {
                EXPECT_FALSE(window->findChild<QWidget*>(picker)->isVisible()) << picker.toStdString();
            }
        }
        // Lets pending layout and paint events run, so the saved picture shows the page as it
        // settles.
        QCoreApplication::processEvents();
        window->grab().save(QStringLiteral(ZT_ARTIFACTS "/condition-%1.png").arg(QLatin1String(c.radio)));
    }
    EXPECT_EQ(control<QComboBox>("ComboBox9")->currentText(), QStringLiteral("Notes - Editor"))
        << "the watched-program list is filled from the window titles";
}

// The note beside the clock time follows the clock: a time already past (or
// too close to run) today comes tomorrow, a later one today, and midnight
// turns the answer without a touch.
TEST_F(MainWindowTest, TheClockTimeSaysTomorrowOnceItHasPassedToday)
{
    click("rb_ogodzinie");
    auto* picker = control<QTimeEdit>("dt_ogodzinie");
    auto* tomorrow = control<QLabel>("atTimeTomorrow");
    EXPECT_EQ(tomorrow->text(), QStringLiteral("tomorrow"));
    const QDate today(2024, 3, 5);
    // The limit lies at exactly one second. At 07:05:09 a start at 07:05:09 is already tomorrow,
    // while 07:05:10 is still today. The last two rows sit on either side of midnight.
    const struct {
        QTime now;
        QTime at;
        bool tomorrow;
    } cases[] = {
        {QTime(7, 5, 9), QTime(7, 0), true},       {QTime(7, 5, 9), QTime(7, 5, 9), true},
        {QTime(7, 5, 9), QTime(7, 5, 10), false},  {QTime(7, 5, 9), QTime(23, 0), false},
        {QTime(23, 59, 30), QTime(0, 0, 10), true}, {QTime(0, 0, 1), QTime(23, 59, 59), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.toString().toStdString() + " / " + c.at.toString().toStdString());
        clock.wall = QDateTime(today, c.now);
        // A QTimeEdit signals only a changed value, so setting a time it already holds would leave
        // the note as the previous row had it. Moving one second off first forces a change;
        // 23:59:59 wraps to 00:00:00, which is still a different time.
        picker->setTime(c.at.addSecs(1));  // a change, so the editor looks again
        picker->setTime(c.at);
        EXPECT_EQ(tomorrow->isVisible(), c.tomorrow);
    }
    // Half a second before midnight 23:30 has passed; once the day turns it is ahead.
    clock.wall = QDateTime(today, QTime(23, 59, 59, 500));
    picker->setTime(QTime(23, 30));
    EXPECT_TRUE(tomorrow->isVisible());
    // 23:59:59.500 plus 1000 ms is 00:00:00.500 on the next day, when 23:30 lies ahead again.
    clock.advanceMs(1000);
    // No control is touched after the clock has moved, so the window must notice by itself. The
    // fake clock jumps at once, but the wait runs in real time and allows up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!tomorrow->isVisible(), 10000);
}

TEST_F(MainWindowTest, ComposedTasksAreSavedAsTheModelWritesThem)
{
    // ShutDown at 23:00 without force.
    click("RadioButton1");
    click("CheckBox11");
    click("rb_ogodzinie");
    typeTime("dt_ogodzinie", QStringLiteral("230000"));
    // Both the folder and the ending of the answer are to be replaced: the scheme is expected as
    // Night.sch in the schema folder, so only the base name survives.
    dialogs.nextFile = QStringLiteral("/somewhere/else/Night.txt");
    // No scheme is selected yet, so the button goes straight to the file dialog. Later in this
    // test, with Night selected, the same button opens a menu instead.
    click("SpeedButton10");

    // A second set of models, driven by calls instead of clicks, supplies the expected lines. It
    // works in a folder of its own, so its files cannot mix with those the window writes.
    EditorModels reference(catalogue, root.path() + QStringLiteral("/reference"));
    reference.editor->checkAction(Action::ShutDown);
    reference.editor->setChecked(zt::task::Check::CheckBox11, true);
    reference.editor->checkCondition(Condition::AtTime);
    // Typing sets hours, minutes and seconds only. The milliseconds the picker already had are
    // taken over into the reference, since the saved lines are compared exactly.
    reference.editor->setTime(zt::task::Picker::dt_ogodzinie,
                              QTime(23, 0, 0, models->editor->task().atTime.time.msec()));
    EXPECT_EQ(zt::storage::readLines(models->schema + QStringLiteral("/Night.sch")),
              zt::task::BuildTaskLines(reference.editor->task()));
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Night"));

    // ShowText after 10 minutes with a password.
    click("RadioButton6");
    QTest::mouseClick(control<QComboBox>("ComboBox4")->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(control<QComboBox>("ComboBox4")->lineEdit(), QStringLiteral("Time for a break"));
    click("rb_zaokreslony");
    typeTime("dt_zaokreslony", QStringLiteral("001000"));
    click("CheckBox5");
    QTest::mouseClick(control("MaskEdit1"), Qt::LeftButton);
    QTest::keyClicks(control("MaskEdit1"), QStringLiteral("secret"));
    click("SpeedButton10");  // a scheme is selected: the menu offers save and save as
    auto* saveMenu = window->findChild<QMenu*>(QStringLiteral("PopupMenu_schematy_zapisz"));
    EXPECT_TRUE(saveMenu->isVisible());
    // The open popup would catch the next mouse and key input, so it is closed and the action is
    // triggered directly.
    saveMenu->hide();
    dialogs.nextFile = models->schema + QStringLiteral("/Break.sch");
    window->findChild<QAction*>(QStringLiteral("Zapiszjako1"))->trigger();

    // The reference goes on from its ShutDown task instead of starting fresh, because the window
    // did the same. Whatever the first task leaves behind in the saved lines is then equal on both
    // sides.
    reference.editor->checkAction(Action::ShowText);
    reference.editor->setTypedText(zt::task::Text::ComboBox4, QStringLiteral("Time for a break"));
    reference.editor->checkCondition(Condition::AfterDelay);
    reference.editor->setTime(zt::task::Picker::dt_zaokreslony,
                              QTime(0, 10, 0, models->editor->task().delay.time.msec()));
    reference.editor->setChecked(zt::task::Check::CheckBox5, true);
    reference.editor->setTypedText(zt::task::Text::MaskEdit1, QStringLiteral("secret"));
    EXPECT_EQ(zt::storage::readLines(models->schema + QStringLiteral("/Break.sch")),
              zt::task::BuildTaskLines(reference.editor->task()));
    // Neither composing nor saving may start the task.
    EXPECT_EQ(activations, 0);
}

TEST_F(MainWindowTest, LoadingASchemeShowsInTheControls)
{
    // The scheme is composed in separate models, so the window's editor knows nothing of it and
    // everything checked below must have come from the file.
    EditorModels other(catalogue, root.path() + QStringLiteral("/other"));
    other.editor->checkAction(Action::ShowText);
    other.editor->setTypedText(zt::task::Text::ComboBox4, QStringLiteral("Stretch your legs"));
    other.editor->checkCondition(Condition::AfterDelay);
    other.editor->setTime(zt::task::Picker::dt_zaokreslony, QTime(0, 45, 0, 1));
    other.editor->setChecked(zt::task::Check::CheckBox5, true);
    other.editor->setTypedText(zt::task::Text::MaskEdit1, QStringLiteral("pw"));
    ASSERT_TRUE(zt::task::WriteTaskFile(models->schema + QStringLiteral("/Legs.sch"), other.editor->task()));
    // The file was written behind the window's back: the schemes are listed again first, then
    // refresh brings the new list into the control.
    models->schemes->ListSchemes();
    window->refresh();

    auto* list = control<QComboBox>("ComboBox1");
    list->setFocus();
    // Nothing is selected at first, so one step down lands on the only entry, and changing the
    // selection is enough to load it.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), QStringLiteral("Legs"));
    EXPECT_TRUE(control<QRadioButton>("RadioButton6")->isChecked());
    EXPECT_EQ(shownPanel(), QStringLiteral("p_akcja_tekst"));
    EXPECT_EQ(control<QComboBox>("ComboBox4")->currentText(), QStringLiteral("Stretch your legs"));
    EXPECT_TRUE(control<QRadioButton>("rb_zaokreslony")->isChecked());
    EXPECT_TRUE(control("dt_zaokreslony")->isVisible());
    EXPECT_FALSE(control("dt_ogodzinie")->isVisible());
    // Compared as text down to the second, because the scheme was composed with one extra
    // millisecond, which would make a direct comparison with 00:45 fail.
    EXPECT_EQ(control<QTimeEdit>("dt_zaokreslony")->time().toString(QStringLiteral("HH:mm:ss")), QStringLiteral("00:45:00"));
    EXPECT_TRUE(control<QCheckBox>("CheckBox5")->isChecked());
    EXPECT_EQ(control<QLineEdit>("MaskEdit1")->text(), QStringLiteral("pw"));
}

TEST_F(MainWindowTest, WithoutATrayTheTrayModeSaysWhereTheRunGoes)
{
    // This X server has no tray host, so a run meant for the tray shows in the taskbar.
    auto* modes = control<QComboBox>("ComboBox5");
    // Index 2 is read next, so the list must hold at least three modes.
    ASSERT_GT(modes->count(), 2);
    EXPECT_EQ(modes->itemData(2, Qt::ToolTipRole).toString(), catalogue.text(QStringLiteral("001947")));
    // An unset role gives an invalid value, which shows that the hint belongs to the tray mode and
    // was not put on its neighbour.
    EXPECT_FALSE(modes->itemData(1, Qt::ToolTipRole).isValid());
}

TEST_F(MainWindowTest, HotKeyFieldRecordsCombinationsAndF2WithoutActivating)
{
    click("RadioButton18");
    auto* field = control("HotKey1");
    QTest::mouseClick(field, Qt::LeftButton);
    ASSERT_TRUE(field->hasFocus());
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    // The value joins one bit for each modifier with the key's code, so Ctrl+Alt+K is both bits
    // plus 'K'.
    EXPECT_EQ(models->editor->task().hotKey, zt::app::kHotKeyCtrlBit | zt::app::kHotKeyAltBit | 'K');
    EXPECT_EQ(control<QLineEdit>("HotKey1")->text(), QStringLiteral("Ctrl+Alt+K"));
    QTest::keyClick(field, Qt::Key_F2);
    // Replaces the earlier combination completely: the modifier bits are gone and only the key's
    // code remains. The key that activates elsewhere in the window must be taken by this field
    // before it gets that far.
    EXPECT_EQ(models->editor->task().hotKey, 0x71) << "F2 is recorded";
    EXPECT_EQ(activations, 0);

    // Outside the field F2 activates.
    click("RadioButton6");
    QTest::mouseClick(control<QComboBox>("ComboBox4")->lineEdit(), Qt::LeftButton);
    QTest::keyClick(control<QComboBox>("ComboBox4")->lineEdit(), Qt::Key_F2);
    EXPECT_EQ(activations, 1);
}

TEST_F(MainWindowTest, LanguageSwitchLeavesNoCatalogueIdentifierInTheWindow)
{
    catalogue.load(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), QStringLiteral("PL"));
    // Loading changes the catalogue object only; the controls keep their English captions until
    // the texts are applied again.
    window->applyTexts(catalogue);
    // An identifier that has no text would appear as six digits in square brackets, such as
    // [000005].
    const QRegularExpression id(QStringLiteral("\\[\\d{6}\\]"));
    QStringList leftOver;
    // findChildren also returns controls on pages that are not shown, so every panel is covered
    // without clicking through the actions.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QStringList texts{w->toolTip(), w->accessibleName()};
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        }
        if (auto* e = qobject_cast<QLineEdit*>(w))
            texts << e->text() << e->placeholderText();
        for (const QString& t : texts) {
            if (t.contains(id))
                leftOver << w->objectName() + QStringLiteral(": ") + t;
        }
    }
    // Menu entries are actions and not widgets, so the loop above does not reach them.
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->text().contains(id))
            leftOver << a->objectName() + QStringLiteral(": ") + a->text();
    }
    EXPECT_TRUE(leftOver.isEmpty()) << leftOver.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(control<QRadioButton>("RadioButton1")->text(), catalogue.text(QStringLiteral("000005")));
    // Guards the line above: had the catalogue stayed English, the caption would match it just as
    // well and the switch would go untested.
    EXPECT_NE(catalogue.text(QStringLiteral("000005")), QStringLiteral("Shut down"));
    EXPECT_EQ(control<QComboBox>("ComboBox5")->itemText(0), catalogue.text(QStringLiteral("000060")));
    window->grab().save(QStringLiteral(ZT_ARTIFACTS "/polish.png"));
}

TEST_F(MainWindowTest, EnterInTheCyclicFieldActivatesOnce)
{
    click("RadioButton6");
    click("rb_cyklicznie");
    auto* field = control<QLineEdit>("edit_cyklicznie");
    ASSERT_TRUE(field->isVisible());
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, QStringLiteral("x7"));
    // The field starts with 5. The x is refused and the 7 is added behind it, which gives 57 and
    // not 7.
    EXPECT_EQ(models->editor->task().cyclicValue.text, QStringLiteral("57")) << "only digits are typed";
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(activations, 1);
    // A control that does not pass Enter on does not activate.
    click("RadioButton28");
    QTest::keyClick(control("RadioButton28"), Qt::Key_Return);
    // The count stays where it was, so Return on a radio button neither activates nor is passed on
    // to the window.
    EXPECT_EQ(activations, 1);
    // The program field (an editable list) and a spin field pass it on, once each.
    click("RadioButton8");
    QLineEdit* program = control<QComboBox>("ComboBox3")->lineEdit();
    QTest::mouseClick(program, Qt::LeftButton);
    QTest::keyClicks(program, QStringLiteral("/usr/bin/true"));
    QTest::keyClick(program, Qt::Key_Return);
    EXPECT_EQ(activations, 2);
    // Return must not overtake the typing: the path has to be in the model by the time the
    // activation happens.
    EXPECT_EQ(models->editor->task().program.text, QStringLiteral("/usr/bin/true"));
    click("RadioButton19");
    auto* hours = control<QSpinBox>("SpinEdit1");
    hours->setFocus();
    QTest::keyClick(hours, Qt::Key_Return);
    EXPECT_EQ(activations, 3);
}

TEST_F(MainWindowTest, LiveDisplaysRunOnlyWhileTheirPanelIsShown)
{
    auto* cpuTimer = window->findChild<QTimer*>(QStringLiteral("Timer_cpu"));
    auto* mouseTimer = window->findChild<QTimer*>(QStringLiteral("timer_mouse"));
    ASSERT_NE(cpuTimer, nullptr);
    ASSERT_NE(mouseTimer, nullptr);
    EXPECT_FALSE(cpuTimer->isActive());
    EXPECT_FALSE(mouseTimer->isActive());
    click("rb_cpu_uzycie");
    // The timer has to start with the choice itself, and the label already shows a reading before
    // the event loop has had time to fire it.
    EXPECT_TRUE(cpuTimer->isActive());
    EXPECT_TRUE(control<QLabel>("Label10")->text().endsWith(QStringLiteral(": 42%")));
    click("RadioButton21");
    EXPECT_TRUE(mouseTimer->isActive());
    EXPECT_EQ(control<QLabel>("Label13")->text(), QStringLiteral("X: 321"));
    click("rb_ogodzinie");
    // The two timers depend on different choices: changing the condition stops the load display,
    // and only the change of action below stops the pointer display.
    EXPECT_FALSE(cpuTimer->isActive());
    click("RadioButton6");
    EXPECT_FALSE(mouseTimer->isActive());
    // The choice is made while the window is hidden, so this covers a timer that would be started
    // in the background, not merely one that is stopped by hiding.
    window->hide();
    click("rb_cpu_uzycie");
    EXPECT_FALSE(cpuTimer->isActive()) << "a hidden window wakes nothing";
}

TEST_F(MainWindowTest, SoundPreviewPlaysAnExistingFileAndStopsWithTheAction)
{
    click("RadioButton7");
    QTest::mouseClick(control<QComboBox>("ComboBox2")->lineEdit(), Qt::LeftButton);
    QTest::keyClicks(control<QComboBox>("ComboBox2")->lineEdit(), root.path() + QStringLiteral("/missing.wav"));
    click("btn_sound_play");
    // Play on a missing file marks the field in the model and colours it on screen, and the player
    // is never told to run.
    EXPECT_TRUE(models->editor->task().soundFile.invalid);
    EXPECT_EQ(control("ComboBox2")->palette().color(QPalette::Base), QColor(172, 253, 168));
    EXPECT_FALSE(player.calls.contains(QStringLiteral("run")));

    // The upper-case ending is deliberate: the player is expected to be given wav in lower case.
    const QString sound = root.path() + QStringLiteral("/bell.WAV");
    zt::storage::writeLines(sound, {QStringLiteral("RIFF")});
    // Clearing and retyping count as edits, and it is the edit that removes the invalid mark,
    // before play is pressed again.
    control<QComboBox>("ComboBox2")->lineEdit()->clear();
    QTest::keyClicks(control<QComboBox>("ComboBox2")->lineEdit(), sound);
    EXPECT_FALSE(models->editor->task().soundFile.invalid) << "editing gives the field its colour back";
    click("btn_sound_play");
    EXPECT_TRUE(player.calls.contains(QStringLiteral("selectInput wav")));
    EXPECT_EQ(player.state, zt::platform::PlayerStatus::Playing);
    EXPECT_FALSE(control("btn_sound_play")->isVisible());
    EXPECT_TRUE(control("btn_sound_pause")->isVisible());
    // Ends the playback from the player's side, as when a sound runs out. The play button must
    // come back without a click.
    player.finish();
    EXPECT_TRUE(control("btn_sound_play")->isVisible());

    // Started again so that something is playing when the action changes.
    click("btn_sound_play");
    click("RadioButton8");
    EXPECT_EQ(player.state, zt::platform::PlayerStatus::Idle) << "another action stops the preview";
    click("RadioButton7");
    EXPECT_TRUE(control("btn_sound_play")->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(MainWindowTest, PlaceholderHelpPreviewsAndWritesTheScreenshotTarget)
{
    click("RadioButton20");
    auto* target = control<QComboBox>("ComboBox7")->lineEdit();
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClicks(target, QStringLiteral("  /shots  "));
    click("SpeedButton25");
    auto* help = window->findChild<QWidget*>(QStringLiteral("Tfm_daty_wildcardy_pomoc"));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    auto* edit = help->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // The blanks around the typed path are dropped on the way into the help window.
    EXPECT_EQ(edit->text(), QStringLiteral("/shots"));
    EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("Label1"))->text(), catalogue.text(QStringLiteral("001649")));
    // Puts the cursor behind the text without selecting it, so the placeholder is appended: /shots
    // becomes /shots/%Y.
    edit->end(false);
    QTest::keyClicks(edit, QStringLiteral("/%Y"));
    EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("Label26"))->text(), QStringLiteral("/shots/2024"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FALSE(help->isVisible());
    // Only the preview is expanded. The task keeps the placeholder, so /shots/%Y and not
    // /shots/2024 is stored.
    EXPECT_EQ(models->editor->task().screenshotPath.text, QStringLiteral("/shots/%Y"));

    // Cancel leaves the field as it was.
    click("SpeedButton25");
    // The edit found at the first opening is used again, so the test depends on the help window
    // being hidden, not destroyed, when it closes.
    QTest::keyClicks(edit, QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(models->editor->task().screenshotPath.text, QStringLiteral("/shots/%Y"));
}

// A desktop icon theme that has some of the toolbar's pictures: those buttons
// show the theme's, the others their own, each its own picture.
class IconThemeTest : public MainWindowTest {
protected:
    // The theme must be in force before the window makes its button pictures, which is why it is
    // set up in this hook. The old settings are saved first because they belong to the whole
    // process and not to one window.
    void beforeWindow() override
    {
        savedPaths = QIcon::themeSearchPaths();
        savedName = QIcon::themeName();
        const QString folder = themes.path() + QStringLiteral("/zt-test/scalable");
        QDir().mkpath(folder);
        // Qt accepts a folder as an icon theme only with this index. The wide size range lets the
        // one scalable drawing serve any size from 8 to 512.
        writeFile(themes.path() + QStringLiteral("/zt-test/index.theme"),
                  "[Icon Theme]\nName=zt-test\nDirectories=scalable\n\n"
                  "[scalable]\nSize=48\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
                               "<rect width='48' height='48' fill='#c00'/></svg>";
        // Only these two names exist in the theme, so any other picture has to come from the
        // program itself.
        for (const char* name : {"document-open", "list-add"})
            writeFile(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".svg"), svg);
        QIcon::setThemeSearchPaths({themes.path()});
        QIcon::setThemeName(QStringLiteral("zt-test"));
    }
    void TearDown() override
    {
        // The window is destroyed before the theme is put back, so it never lives through the
        // change, and later tests find the settings they started with.
        MainWindowTest::TearDown();
        QIcon::setThemeSearchPaths(savedPaths);
        QIcon::setThemeName(savedName);
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QIcon iconOf(const char* name) { return control<QAbstractButton>(name)->icon(); }

    QTemporaryDir themes;
    QStringList savedPaths;
    QString savedName;
};

TEST_F(IconThemeTest, ButtonsShowTheThemesPicturesAndTheirOwnWhereTheThemeHasNone)
{
    // The name of an icon tells its source: one taken from the theme carries the theme's icon
    // name, while a bundled one below has pixels but an empty name.
    for (const char* open : {"SpeedButton5", "SpeedButton30", "SpeedButton3"})
        EXPECT_EQ(iconOf(open).name(), QStringLiteral("document-open")) << open;
    EXPECT_EQ(iconOf("SpeedButton15").name(), QStringLiteral("list-add"));
    for (const char* own : {"btn_Aktywuj", "btn_sound_play", "SpeedButton10", "SpeedButton11"}) {
        EXPECT_FALSE(iconOf(own).isNull()) << own;
        EXPECT_TRUE(iconOf(own).name().isEmpty()) << own << " shows the bundled picture";
    }
    // Same theme name, different bundled pictures: neither takes the other's.
    EXPECT_NE(iconOf("btn_Aktywuj").cacheKey(), iconOf("btn_sound_play").cacheKey());
    // Icons that are copies of one another share a cache key, so different keys show that one
    // button was not given the other's picture.
    EXPECT_NE(iconOf("SpeedButton10").cacheKey(), iconOf("SpeedButton11").cacheKey());
}

TEST_F(IconThemeTest, PicturesMadeOnTheStartThreadLookLikeThoseMadeByTheWindow)
{
    // The same pictures are made twice, once ahead of time and once directly here, under the same
    // test theme.
    zt::app::PicturesAhead ahead(true);
    const zt::app::ButtonPictures made = ahead.take();
    const zt::app::ButtonPictures here = zt::app::makeButtonPictures();
    // Equal sizes together with the lookup of each key below mean equal sets of keys: a key
    // missing from made would give an empty icon, which the null check reports.
    ASSERT_EQ(made.size(), here.size());
    for (auto own = here.cbegin(); own != here.cend(); ++own) {
        const QIcon other = made.value(own.key());
        EXPECT_EQ(other.name(), own.value().name()) << qPrintable(own.key());
        EXPECT_FALSE(other.pixmap(16).isNull()) << qPrintable(own.key());
        // Compared pixel by pixel as images, since icons made separately have different cache keys
        // even when they look alike.
        EXPECT_EQ(other.pixmap(16).toImage(), own.value().pixmap(16).toImage()) << qPrintable(own.key());
    }
    // The run's icon, drawn on that thread, is the drawing of the run's own SVG
    // at each tray size, and its button pictures are the theme's or its own.
    const QIcon runIcon = zt::app::run::applicationIcon(zt::engine::IconColour::Green);
    QSvgRenderer svg(QStringLiteral(":/run/icons/app_green.svg"));
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
        QPixmap expected(size, size);
        // A new pixmap has undefined contents, so without this the background of the drawing would
        // differ at random.
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        svg.render(&painter);
        // The painter has to let go of the pixmap before its image is read.
        painter.end();
        EXPECT_EQ(runIcon.pixmap(size).toImage(), expected.toImage()) << size;
    }
    // The theme has no pause picture, so the name is empty and the program's own drawing must be
    // there instead.
    EXPECT_EQ(zt::app::run::picture(zt::app::run::Picture::Pause).name(), QString());
    EXPECT_FALSE(zt::app::run::picture(zt::app::run::Picture::Pause).pixmap(16).isNull());
}

// Starts the window with a scheme named on the command line. SetUp is overridden, not
// beforeWindow, because the scheme file and the command line must be ready before the models and
// the window are created.
class CommandLineStartTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The scheme is on disk before start-up lists the schemes.
        catalogue.load(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), QStringLiteral("EN"));
        // A separate author model writes the scheme, so the window's own editor starts with its
        // usual task and must load the action and condition from the file. The models take the
        // catalogue, so it is loaded here already, ahead of the base SetUp.
        EditorModels author(catalogue, root.path() + QStringLiteral("/author"));
        author.editor->checkAction(Action::LockComputer);
        author.editor->checkCondition(Condition::AfterDelay);
        QDir().mkpath(root.path() + QStringLiteral("/Schema"));
        ASSERT_TRUE(zt::task::WriteTaskFile(root.path() + QStringLiteral("/Schema/Night.sch"), author.editor->task()));
        // The path does not point to the file written above and goes through a parent folder. The
        // scheme is still expected to be found by its base name, Night.
        commandLine = QStringLiteral("/home/user/Desktop/../Night.sch");
        MainWindowTest::SetUp();
    }
};

TEST_F(CommandLineStartTest, TheSchemeNamedOnTheCommandLineIsLoadedAndStartedAtTheFirstShow)
{
    // The start need not have happened when show returns, so the test waits for it while events
    // are processed.
    QTRY_COMPARE(activations, 1);
    EXPECT_TRUE(control<QRadioButton>("RadioButton11")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("rb_zaokreslony")->isChecked());
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("Night"));
    // Gives a second start the chance to happen; without the pause a repeated activation that is
    // still queued would go unseen.
    QTest::qWait(50);
    EXPECT_EQ(activations, 1) << "started once";
}

TEST_F(MainWindowTest, MenusOfferWhatTheModelAllowsAndAct)
{
    // Menu entries are looked up by name and triggered directly, so the test does not depend on
    // where a menu appears on screen.
    const auto item = [this](const char* name) { return window->findChild<QAction*>(QLatin1String(name)); };
    const auto closeMenu = [this](const char* name) { window->findChild<QMenu*>(QLatin1String(name))->hide(); };

    // Autoload marks exclude each other and are stored.
    click("SpeedButton7");
    // Both marks are triggered in turn. The second must clear the first, which gives {false, true}
    // on the entries, in the stored choice and in the window's answer.
    item("Ostatniouyte1")->trigger();
    item("Wczytajzapisane1")->trigger();
    closeMenu("PopupMenu_opcje");
    EXPECT_FALSE(item("Ostatniouyte1")->isChecked());
    EXPECT_TRUE(item("Wczytajzapisane1")->isChecked());
    EXPECT_EQ(zt::task::readAutoloadChoice(models->config), (zt::task::AutoloadChoice{false, true}));
    EXPECT_EQ(window->autoloadChoice(), (zt::task::AutoloadChoice{false, true}));

    // Shortcuts need a selected scheme; deleting the selected one loads the next.
    click("SpeedButton12");
    EXPECT_FALSE(item("Napulpicie1")->isEnabled());
    closeMenu("PopupMenu_dla_skrotow");
    for (const char* name : {"Alpha", "Beta"})
        ASSERT_TRUE(zt::task::WriteTaskFile(models->schema + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".sch"),
                                            models->editor->task()));
    // As the files were written directly, the list and then the window have to be brought up to
    // date before either scheme can be selected.
    models->schemes->ListSchemes();
    window->refresh();
    auto* list = control<QComboBox>("ComboBox1");
    list->setFocus();
    // The first step down selects Alpha. Deleting it leaves Beta selected, which the two checks
    // after the deletion confirm.
    QTest::keyClick(list, Qt::Key_Down);
    click("SpeedButton12");
    EXPECT_TRUE(item("Napulpicie1")->isEnabled());
    closeMenu("PopupMenu_dla_skrotow");
    click("SpeedButton2");
    EXPECT_TRUE(item("Usu1")->isEnabled());
    EXPECT_TRUE(item("Usuwszystkie1")->isEnabled());
    closeMenu("popupmenu_schematy_usun");
    item("Usu1")->trigger();
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), QStringLiteral("Beta"));
    item("Usuwszystkie1")->trigger();  // the question is answered Yes
    EXPECT_EQ(list->count(), 0);
    // Clearing the list is not enough: the files must be gone from the schema folder as well.
    EXPECT_FALSE(QFile::exists(models->schema + QStringLiteral("/Beta.sch")));

    // History: add, then the menu offers removing the chosen entry.
    click("RadioButton6");
    QLineEdit* message = control<QComboBox>("ComboBox4")->lineEdit();
    QTest::mouseClick(message, Qt::LeftButton);
    QTest::keyClicks(message, QStringLiteral("Tea is ready"));
    click("SpeedButton15");
    EXPECT_EQ(control<QComboBox>("ComboBox4")->itemText(0), QStringLiteral("Tea is ready"));
    click("SpeedButton11");
    EXPECT_TRUE(item("usun1")->isEnabled());
    // With a single text stored, removing it is on offer but clearing the whole history is not.
    EXPECT_FALSE(item("Wyczysc1")->isEnabled());
    closeMenu("PopupMenu_teksty");
    item("usun1")->trigger();
    EXPECT_EQ(control<QComboBox>("ComboBox4")->count(), 0);

    // Favourite times: the menu is rebuilt at each opening.
    click("rb_ogodzinie");
    typeTime("dt_ogodzinie", QStringLiteral("074500"));
    click("SpeedButton27");
    window->findChild<QAction*>(QStringLiteral("favouriteAddCurrent"))->trigger();
    closeMenu("PopupMenu_ulub_godziny");
    // Opened a second time because the added time appears only in a freshly built menu. The
    // captions are collected while it is open.
    click("SpeedButton27");
    QStringList captions;
    for (QAction* a : window->findChild<QMenu*>(QStringLiteral("PopupMenu_ulub_godziny"))->actions())
        captions << a->text();
    closeMenu("PopupMenu_ulub_godziny");
    EXPECT_TRUE(captions.contains(QStringLiteral("07:45:00")));
    EXPECT_NE(window->findChild<QAction*>(QStringLiteral("favouriteClear")), nullptr);

    // Special keys go into the hot-key field.
    click("RadioButton18");
    click("SpeedButton21");
    item("PrintScreen1")->trigger();
    closeMenu("PopupMenu_klawisze_dla_keypress");
    // 44 is the code of the Print Screen key, without modifier bits. The menu can enter it where
    // pressing the key might be caught by the desktop.
    EXPECT_EQ(models->editor->task().hotKey, 44);
}

TEST_F(MainWindowTest, TimePickersFollowTheTwelveHourClockFlag)
{
    auto* picker = control<QTimeEdit>("dt_ogodzinie");
    EXPECT_EQ(picker->text(), QStringLiteral("12:00:00"));
    window->setTwelveHourClock(true);
    // The default is noon, which shows as 12 in both formats, so only the suffix changes.
    EXPECT_EQ(picker->text(), QStringLiteral("12:00:00 PM"));
    models->editor->setTime(zt::task::Picker::dt_ogodzinie, QTime(7, 5, 9));
    // The time is set in the model and not in the picker, so the text also shows that the control
    // follows the model by itself. The hour keeps its leading zero in the twelve-hour form.
    EXPECT_EQ(picker->text(), QStringLiteral("07:05:09 AM"));
    window->setTwelveHourClock(false);
    EXPECT_EQ(picker->text(), QStringLiteral("07:05:09"));
}

class StartupTaskTest : public MainWindowTest {
protected:
    void beforeWindow() override
    {
        models->editor->checkAction(Action::Stopwatch);
        // The label is in the task before SetUp applies the texts for the first time, and that
        // first pass must not replace it with the catalogue's caption.
        models->editor->setText(zt::task::Text::Edit3, QStringLiteral("Tea"));
    }
};

TEST_F(StartupTaskTest, TheStopwatchLabelOfATaskLoadedAtStartKeepsItsText)
{
    EXPECT_TRUE(control<QRadioButton>("RadioButton19")->isChecked());
    EXPECT_EQ(control<QLineEdit>("Edit3")->text(), QStringLiteral("Tea"));
    // A later language switch captions it anew.
    catalogue.load(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), QStringLiteral("PL"));
    window->applyTexts(catalogue);
    // Here the texts are applied a second time, after a change of language, and now the caption
    // does replace the label.
    EXPECT_EQ(control<QLineEdit>("Edit3")->text(), catalogue.text(QStringLiteral("001380")));
}

// The number of pixels of a picture that are the error mark's red (or close to it).
int errorRedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Strong red with little green and blue. A light field such as 255, 255, 225 fails on
            // green, and the dark greys and black fail on red, so plain backgrounds do not add to
            // the count in either palette.
            if (c.red() > 150 && c.green() < 90 && c.blue() < 100)
                ++count;
        }
    }
    return count;
}

TEST_F(MainWindowTest, ARefusedActivationMarksFocusesAndExplainsEachFieldUnderAnyPalette)
{
    // Turns on the validation in the activate callback, so the button refuses a faulty task as it
    // would in use.
    validateOnActivate = true;
    struct RefusalCase {
        const char* action;
        const char* condition;
        const char* field;  // typed into (its text replaced) before activating
        const char* typed;
        const char* textId;  // what the message line must say
    };
    // Each row breaks a single field and names the catalogue text that explains it. The rows share
    // one window and run twice, so a row must leave its field usable for those that follow.
    const RefusalCase cases[] = {
        {"RadioButton6", "rb_ogodzinie", "ComboBox4", "   ", "002150"},
        {"RadioButton20", "rb_ogodzinie", "ComboBox7", "", "002155"},
        {"RadioButton21", "rb_ogodzinie", "Edit4", "4000", "002156"},
        {"RadioButton6", "rb_cpu_uzycie", "Edit1", "0", "002161"},
        {"RadioButton6", "rb_cpu_uzycie", "Edit2", "9", "002162"},
        {"RadioButton6", "rb_po_programie", "Edit7", "x", "002160"},
        {"RadioButton6", "rb_cyklicznie", "edit_cyklicznie", "0", "002157"},
    };
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, Qt::white);
    const QPalette light = QApplication::palette();
    auto* line = control<QLabel>("lbl_refusal");
    QDir().mkpath(QStringLiteral(ZT_ARTIFACTS));
    // Some fields are editable lists and others plain line edits; the typing goes to the line edit
    // in both cases.
    const auto lineEditOf = [](QWidget* w) {
        auto* combo = qobject_cast<QComboBox*>(w);
        return combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(w);
    };
    for (const bool darkPalette : {false, true}) {
        QApplication::setPalette(darkPalette ? dark : light);
        for (const RefusalCase& c : cases) {
            SCOPED_TRACE(std::string(c.field) + (darkPalette ? " dark" : " light"));
            click(c.action);
            click(c.condition);
            // The check box toggles and stays ticked from the light round, so clicking it again in
            // the dark round would switch it off.
            if (QLatin1String(c.action) == QLatin1String("RadioButton21") && !control<QCheckBox>("CheckBox12")->isChecked())
                click("CheckBox12");
            // The text action also refuses a blank message. Rows about another field therefore get
            // a valid message first, so that the refusal concerns their own field.
            if (QLatin1String(c.action) == QLatin1String("RadioButton6") && QLatin1String(c.field) != QLatin1String("ComboBox4")) {
                lineEditOf(control("ComboBox4"))->setFocus();
                lineEditOf(control("ComboBox4"))->selectAll();
                QTest::keyClicks(lineEditOf(control("ComboBox4")), QStringLiteral("Tea"));
            }
            QWidget* field = control(c.field);
            QLineEdit* text = lineEditOf(field);
            ASSERT_NE(text, nullptr);
            text->setFocus();
            text->selectAll();
            // Empties the field even when the row types nothing, as ComboBox7 does with its empty
            // text.
            QTest::keyClick(text, Qt::Key_Delete);
            QTest::keyClicks(text, QString::fromLatin1(c.typed));
            control("CheckBox4")->setFocus();  // elsewhere, so the refusal has to move the focus
            QCoreApplication::processEvents();
            // The reference picture is taken without focus and without a mark, in the palette
            // under test, so red that belongs to the normal look is not counted as a mark.
            const QImage normal = field->grab().toImage();

            click("btn_Aktywuj");
            QCoreApplication::processEvents();
            EXPECT_TRUE(field->hasFocus()) << "focus lands on the refused field";
            EXPECT_EQ(line->text().toStdString(), catalogue.text(QLatin1String(c.textId)).toStdString());
            EXPECT_EQ(field->accessibleDescription(), line->text()) << "a screen reader hears it with the field";
            const QImage refused = field->grab().toImage();
            // The limit grows with the field: one that is 24 pixels high must gain more than 48
            // red pixels, about what its left and right edges alone would give. A small red spot
            // is not enough.
            EXPECT_GT(errorRedPixels(refused), errorRedPixels(normal) + 2 * field->height())
                << "an error frame the palette cannot hide";
            if (darkPalette && QLatin1String(c.field) == QLatin1String("ComboBox4"))
                refused.save(QStringLiteral(ZT_ARTIFACTS "/refused-dark.png"));

            // The refused text is selected: typing replaces it with a value every field accepts.
            QTest::keyClicks(text, QStringLiteral("75"));
            // Exactly 75 shows that the old text was selected; otherwise the digits would have
            // been added to it, as in 4000 followed by 75.
            EXPECT_EQ(text->text(), QStringLiteral("75"));
            EXPECT_TRUE(line->text().isEmpty()) << "the next edit clears the message";
            EXPECT_TRUE(field->accessibleDescription().isEmpty());
            // One field height of slack is left for drawing differences such as the focus, which
            // the reference picture did not have. That is half of what the mark had to add.
            EXPECT_LE(errorRedPixels(field->grab().toImage()), errorRedPixels(normal) + field->height())
                << "editing the field takes its mark away";
        }
    }
    // The palette belongs to the application, so it is put back for the tests that follow.
    QApplication::setPalette(light);
}

TEST_F(MainWindowTest, DarkDesktopPaletteKeepsTheFieldsReadable)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, Qt::white);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    click("RadioButton6");
    auto* message = control<QComboBox>("ComboBox4");
    // Until a colour is set for the input fields, they take the Base colour of the desktop's
    // palette.
    EXPECT_EQ(message->palette().color(QPalette::Base), QColor(25, 25, 25)) << "the desktop's field colour";
    window->setInputFieldColour(0x00E1FFFFu);  // light yellow, as the options may set it
    // The number holds blue, green and red from high to low: in 00E1FFFF, E1 is blue 225 and both
    // FF bytes are 255, which gives 255, 255, 225.
    EXPECT_EQ(message->palette().color(QPalette::Base), QColor(255, 255, 225));
    // The desktop's text is white, which would vanish on light yellow, so setting the field colour
    // has to change the text colour with it.
    EXPECT_EQ(message->palette().color(QPalette::Text), QColor(Qt::black)) << "dark text on the light colour";
    EXPECT_EQ(control("Label2")->palette().color(QPalette::WindowText), QColor(Qt::white))
        << "the colour is for input fields only";
    QCoreApplication::processEvents();
    window->grab().save(QStringLiteral(ZT_ARTIFACTS "/dark.png"));
    QApplication::setPalette(before);
}

}  // namespace

int main(int argc, char** argv)
{
    return zt::test::runWindowTests(argc, argv);
}
