// The options dialog, help menu, about box, contributors window and reminder
// on a private X server with a window manager.
#include "app/dialogs/about_box.h"
#include "app/dialogs/auxiliary_services.h"
#include "app/dialogs/contributors_window.h"
#include "app/dialogs/options_dialog.h"
#include "app/dialogs/pickers.h"
#include "app/editor/editor_dialogs.h"
#include "app/main_window.h"
#include "app/plain_text.h"
#include "app/run/run_view.h"
#include "engine/power_warning.h"
#include "platform/fake/fakes.h"
#include "services/project_server.h"
#include "services/start_counter.h"
#include "storage/colour_text.h"
#include "storage/ini_file.h"
#include "storage/text_file.h"
#include "tests/support/editor_models.h"
#include "tests/support/window_review.h"
#include "tests/support/window_test_main.h"
#include "tests/support/x_server.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTextDocument>
#include <QToolTip>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zt;

namespace {

// Copies only the files lying directly in `from`; subfolders are not followed. A missing source
// gives an empty list, so `to` is still created but stays empty. QFile::copy does not overwrite,
// so a file already in `to` keeps its content.
void copyFolder(const QString& from, const QString& to)
{
    // QFile::copy creates no folders, so the target path has to exist before the first file goes
    // in.
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + f, to + QLatin1Char('/') + f);
}

// Stands in for the system's file, folder and colour choosers: it answers at once with whatever
// the test stored and ignores the arguments. An empty optional plays a chooser the user cancelled.
// A stored choice is not used up by a call, so a test resets it to get the cancelled case.
class ScriptedPickers : public app::Pickers {
public:
    std::optional<QString> file;
    std::optional<QString> folderChoice;
    std::optional<QColor> colourChoice;
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&, const QString&) override { return file; }
    std::optional<QString> folder(QWidget*, const QString&) override { return folderChoice; }
    std::optional<QColor> colour(QWidget*, const QColor&) override { return colourChoice; }
};

// The program's folder with its shipped files, a first start in English, and
// the dialogs' owner: the real main window.
class DialogsTest : public ::testing::Test {
protected:
    // Declared first because `program` is built from its path and members are initialised in
    // declaration order. It is also destroyed last, so the folder is still on disk while the other
    // members go.
    QTemporaryDir root;
    QString program = root.path() + QStringLiteral("/prog");
    // Empty until start() fills it, because the startup needs the copied program folder first.
    // Tests may touch `state` and `placement` only after start().
    std::optional<app::StartupState> state;
    std::optional<app::WindowPlacement> placement;
    // Records each request as a line such as "openUrl <target>" in `calls`, which the tests
    // compare whole. Setting `result` to false plays a desktop that cannot open the target.
    fake::FakeShell shell;
    fake::FakeHttp http;
    fake::FakeClock clock;
    ScriptedPickers pickers;
    fake::FakeAudioPlayer player;
    test::ScriptedDialogs editorDialogs;
    std::unique_ptr<test::EditorModels> editorModels;
    std::unique_ptr<app::MainWindow> mainWindow;
    std::unique_ptr<app::AuxiliaryServices> services;
    // Counts how often the services asked for new texts. An OK that saves adds one; a cancelled
    // dialog or a failed save must leave it alone.
    int relabelled = 0;
    int quits = 0;
    bool armed = false;  // a task is armed

    // Builds everything a test needs, in dependency order: files on disk, the startup state read
    // from them, the placement, the editor models, the main window and last the services that
    // refer to all of these. Each test calls it once, before anything else. `extraConfig` takes
    // entries in the form of the config file's lines.
    void start(bool portable = false, const QStringList& extraConfig = {})
    {
        // The environment variable lets a run use another language folder; without it the one in
        // the program data is copied.
        const QString lang = qEnvironmentVariable("ZT_LANG_DIR", QStringLiteral(ZT_PROGRAM_DATA "/Lang"));
        copyFolder(lang, program + QStringLiteral("/Lang"));
        copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Data"), program + QStringLiteral("/Data"));
        copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Help"), program + QStringLiteral("/Help"));
        if (portable) {
            // An empty local.dat in Data, with Config and Screenshot folders beside it, is what
            // sets a portable start apart. All three have to exist before runStartup() looks at
            // the program folder.
            storage::writeLines(program + QStringLiteral("/Data/local.dat"), {});
            QDir().mkpath(program + QStringLiteral("/Config"));
            QDir().mkpath(program + QStringLiteral("/Screenshot"));
        }
        // The last argument answers the question for a first language with "en", so no window has
        // to be shown for it and the tests begin in English.
        state.emplace(app::runStartup(program, root.path() + QStringLiteral("/share"),
                                      [](const app::DataFolders&) { return QStringLiteral("en"); }));
        ASSERT_FALSE(state->failed);
        // The first six characters are the key and the rest is the value: "000003DE" sets key
        // 000003 to DE. The entries arrive after runStartup(), so whatever the startup already
        // derived from the config, such as the loaded catalogue, does not follow them.
        for (const QString& line : extraConfig)
            state->config.set(line.left(6), line.mid(6));
        placement.emplace(state->folders.configFolder);
        editorModels = std::make_unique<test::EditorModels>(state->catalogue, root.path() + QStringLiteral("/editor"));
        app::EditorContext editorContext(*editorModels->editor, *editorModels->schemes, *editorModels->histories,
                                         state->catalogue, player, shell, editorDialogs);
        editorContext.configFolder = editorModels->config;
        // Fixed answers keep the editor apart from the real machine: the pointer is at the origin,
        // there is no processor load to report and placeholders stay as written.
        editorContext.cursorPos = [] { return QPoint(); };
        editorContext.cpuLoad = [] { return std::optional<std::uint8_t>(); };
        editorContext.expandPlaceholders = [](const QString& text) { return text; };
        mainWindow = std::make_unique<app::MainWindow>(app::MainWindow::Callbacks{}, editorContext);
        mainWindow->applyTexts(state->catalogue);
        mainWindow->show();
        // The dialogs are owned by this window, so it has to be on the screen before one of them
        // is opened and waited for.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        // The services work on the fixture's own `state`, which is why tests can read a dialog's
        // effect from state->config and state->catalogue. The armed callback reads the member at
        // each call, so a test can arm or disarm the task halfway through.
        services = std::make_unique<app::AuxiliaryServices>(
            app::AuxiliaryContext{*state, *placement, shell, http, clock, false, mainWindow.get(), {},
                                  [this] { return armed; },
                                  [this] {
                                      ++relabelled;
                                      mainWindow->applyTexts(state->catalogue);
                                  },
                                  [this] { ++quits; }},
            &pickers);
    }

    // Opens the dialog through the services, as the program does, and waits until it is active so
    // that keys and clicks reach it. The call returns while the modal dialog is still open. The
    // services own the dialog and show the same object again next time, so control pointers from
    // an earlier opening stay usable.
    app::OptionsDialog* openOptions()
    {
        services->showOptions();
        app::OptionsDialog* dialog = services->optionsDialog();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        return dialog;
    }

    // Looks a control up by object name at any depth below `window`. A control of another type
    // counts as not found, so both a renamed and a retyped control are reported here with the
    // name.
    template <typename T>
    T* control(QWidget* window, const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Reads the file anew at each call, so it shows what was really saved and not what the config
    // holds in memory. Each line is a key joined to its value: "000003NL" is key 000003 with value
    // NL.
    QStringList configFile() const { return storage::readLines(state->folders.configFolder + QStringLiteral("/000001.cfg")); }

    // Keeps a picture of `window` for review beside the other windows' pictures.
    static void keepPicture(QWidget* window, const QString& language, const QString& name)
    {
        // Lower case brings the catalogue's "EN" and a test's "en" to the same folder. A second
        // picture under the same name replaces the first.
        const QString folder = QStringLiteral(ZT_ARTIFACTS "/") + language.toLower();
        QDir().mkpath(folder);
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Waits for the modal box `open` shows, hands it to `look` and closes it.
    static void inspectModalBox(const std::function<void()>& open, const std::function<void(QMessageBox&)>& look)
    {
        // `open` blocks in the box's own event loop, so the box has to be handled from a timer
        // that fires inside that loop. The poll looks every 20 ms until the active modal widget is
        // a QMessageBox; another modal window, such as the options dialog, is passed over.
        bool seen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stopped before `look` runs, because `look` may process events and a further tick
            // would then handle the same box twice.
            poll.stop();
            seen = true;
            look(*box);
            // Ends the box's event loop with the answer No, which lets `open` return.
            box->done(QMessageBox::No);
        });
        // Has to run before open(), which does not come back until the box is closed.
        poll.start();
        // Nothing answers a box that never came: the timer gives up on it.
        QTimer::singleShot(10'000, &poll, [&] {
            if (auto* stray = QApplication::activeModalWidget())
                stray->close();
        });
        // `poll` is also the context of the ten-second timer, so both timers end with this
        // function and cannot close a window of a later step.
        open();
        EXPECT_TRUE(seen) << "no modal box appeared";
    }

    // Runs the event loop in steps of 20 ms until the condition holds or the time is up. The
    // condition is asked once more at the end, so one that came true during the last wait still
    // counts.
    template <typename Condition>
    static bool waitFor(Condition done, int timeoutMs = 10'000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < timeoutMs)
            QTest::qWait(20);
        return done();
    }

    void TearDown() override
    {
        // The services go first because they hold the main window as the owner of their dialogs
        // and call back into it.
        services.reset();
        mainWindow.reset();
    }
};

TEST_F(DialogsTest, ChoosingDutchAndPressingEnterStoresItAndRelabelsTheMainWindow)
{
    start();
    // Starts both delays, so that the checks below see the opened dialog stop them and not timers
    // that never ran.
    services->startTimers();
    app::OptionsDialog* dialog = openOptions();
    // Opening cancels the pending update check and reminder of this run.
    EXPECT_FALSE(services->updateTimer().isActive());
    EXPECT_FALSE(services->reminderTimer().isActive());
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);

    auto* languages = control<QComboBox>(dialog, "ComboBox2");
    EXPECT_EQ(languages->currentText().left(2), QStringLiteral("EN"));
    // findText() compares the whole item, so the padding spaces belong to the text looked for.
    // Without them it would return -1 and the choice would be cleared.
    languages->setCurrentIndex(languages->findText(QStringLiteral("NL - Nederlands       ")));
    auto* path = control<QLineEdit>(dialog, "Edit2");
    path->setFocus();
    // Enter in the line edit has to reach the dialog's OK button, so the change is saved without a
    // click.
    QTest::keyClick(path, Qt::Key_Return);

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(configFile().contains(QStringLiteral("000003NL")));
    EXPECT_EQ(state->catalogue.languageCode(), QStringLiteral("NL"));
    EXPECT_EQ(relabelled, 1);
    // A second catalogue loaded straight from the Dutch file gives the expected button text, so
    // the check does not rest on the catalogue the dialog changed.
    i18n::Catalogue dutch;
    dutch.load(state->folders.langFolder, QStringLiteral("NL"));
    EXPECT_EQ(control<QPushButton>(mainWindow.get(), "btn_Aktywuj")->text(), dutch.text(QStringLiteral("000072")));
    // The screenshot folder was filled in at the first run and is kept.
    EXPECT_TRUE(configFile().contains(QStringLiteral("000002") + state->folders.screenshotFolder));
}

TEST_F(DialogsTest, ALanguageTheListDoesNotOfferIsKeptByOk)
{
    start(false, {QStringLiteral("000003DE")});
    // The entry was set after the startup had loaded English, so the catalogue is switched by hand
    // to agree with the config.
    state->catalogue.load(state->folders.langFolder, QStringLiteral("DE"));
    app::OptionsDialog* dialog = openOptions();
    // -1 means that nothing is selected. OK must take that as "no choice made" and leave the
    // stored DE alone instead of writing an empty or first language.
    EXPECT_EQ(control<QComboBox>(dialog, "ComboBox2")->currentIndex(), -1);
    dialog->confirm();
    EXPECT_TRUE(configFile().contains(QStringLiteral("000003DE")));
    EXPECT_EQ(state->catalogue.languageCode(), QStringLiteral("DE"));
}

TEST_F(DialogsTest, CancelAndEscChangeNothing)
{
    start();
    // Puts a value the dialog does not edit into the ini file, to show further down that OK adds
    // its own keys without dropping the others.
    storage::IniFile(state->folders.configFolder + QStringLiteral("/000001.ini"))
        .writeInt(QStringLiteral("Settings"), QStringLiteral("CountdownLeft"), 321);
    // OK once, so the file holds what the dialog writes.
    openOptions()->confirm();
    const QStringList before = configFile();
    // The first round leaves with the Cancel button, the second with Esc from a focused control.
    // Both change the same four controls first, so there is something to discard.
    for (int way = 0; way < 2; ++way) {
        app::OptionsDialog* dialog = openOptions();
        control<QComboBox>(dialog, "ComboBox2")->setCurrentIndex(0);
        control<QCheckBox>(dialog, "CheckBox2")->toggle();
        control<QCheckBox>(dialog, "CheckBox6")->toggle();
        control<QRadioButton>(dialog, "RadioButton6")->setChecked(true);
        if (way == 0)
            QTest::mouseClick(control<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton);
        else
            QTest::keyClick(control<QCheckBox>(dialog, "CheckBox6"), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    }
    // The whole file is compared, so a change to any key shows up, not just to the ones toggled
    // above.
    EXPECT_EQ(configFile(), before);
    // OK wrote the position options and kept the countdown window's stored place.
    const storage::IniFile ini(state->folders.configFolder + QStringLiteral("/000001.ini"));
    // The default -1 is no value the dialog would write, which tells a stored 0 from a missing
    // key.
    EXPECT_EQ(ini.readInt(QStringLiteral("Settings"), QStringLiteral("SaveApplicationPosition"), -1), 0);
    EXPECT_EQ(ini.readInt(QStringLiteral("Settings"), QStringLiteral("CountdownLeft"), -1), 321);
    EXPECT_EQ(state->catalogue.languageCode(), QStringLiteral("EN"));
    // The one relabelling comes from the OK at the start; the two cancelled rounds added none.
    EXPECT_EQ(relabelled, 1);
}

TEST_F(DialogsTest, UncheckingTheOwnColourKeepsItForLater)
{
    // Key 000011 is the switch for the own colour and 000012 the colour itself. They are stored
    // apart, so the switch can go off while the colour stays.
    start(false, {QStringLiteral("000011") + QStringLiteral("1"), QStringLiteral("000012$00123456")});
    app::OptionsDialog* dialog = openOptions();
    auto* own = control<QCheckBox>(dialog, "CheckBox7");
    auto* shape = control<QFrame>(dialog, "Shape1");
    EXPECT_TRUE(own->isChecked());
    // The stored number has red in its lowest byte: $00123456 gives red 0x56, green 0x34 and blue
    // 0x12, the reverse of the order QColor takes.
    EXPECT_EQ(shape->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
    keepPicture(dialog, QStringLiteral("en"), QStringLiteral("options"));

    QTest::mouseClick(own, Qt::LeftButton);
    EXPECT_FALSE(shape->isEnabled());
    QTest::mouseClick(control<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    // Read as key 000011 with value 0. The colour line stays as it was, while the colour in use
    // falls back to the default.
    EXPECT_TRUE(configFile().contains(QStringLiteral("0000110")));
    EXPECT_TRUE(configFile().contains(QStringLiteral("000012$00123456")));
    EXPECT_EQ(state->inputColour, storage::kDefaultInputColour);

    dialog = openOptions();
    // `own` and `shape` come from the first opening and are still valid because the dialog is
    // shown again, not built anew.
    EXPECT_FALSE(own->isChecked());
    EXPECT_EQ(shape->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
    // Checked again, a click on the shape picks a colour; "R" brings back the default.
    QTest::mouseClick(own, Qt::LeftButton);
    pickers.colourChoice = QColor(10, 20, 30);
    QTest::mouseClick(shape, Qt::LeftButton);
    EXPECT_EQ(shape->palette().color(QPalette::Window), QColor(10, 20, 30));
    QTest::keyClick(own, Qt::Key_Enter);
    // The way back of the same byte order: red 10 is 0A in the lowest byte, green 20 is 14 and
    // blue 30 is 1E, which makes 001E140A.
    EXPECT_TRUE(configFile().contains(QStringLiteral("000012$001E140A")));
    EXPECT_EQ(state->inputColour, 0x001E140Au);

    dialog = openOptions();
    QTest::mouseClick(control<QToolButton>(dialog, "SpeedButton4"), Qt::LeftButton);
    dialog->confirm();
    // The default button writes the default colour over the picked one, so the value in the config
    // changes and not just the shape on the screen.
    EXPECT_EQ(state->config.value(QStringLiteral("000012")), storage::colourToText(storage::kDefaultInputColour));
}

TEST_F(DialogsTest, TheWarningBeforeShuttingDownFromTheKeyboard)
{
    // Nothing is stored for the warning at this point, so the values checked first are the
    // defaults: switched on, with 60 seconds.
    start();
    app::OptionsDialog* dialog = openOptions();
    auto* warn = control<QGroupBox>(dialog, "warnBeforePowerBox");
    auto* lead = control<QSpinBox>(dialog, "warningLeadEdit");
    EXPECT_TRUE(warn->isChecked());
    EXPECT_EQ(lead->value(), 60);
    EXPECT_EQ(control<QLabel>(dialog, "warningLeadLabel")->buddy(), lead);
    EXPECT_FALSE(warn->toolTip().isEmpty());

    // After the last general option (its colour buttons are off) come the box and the time.
    control<QCheckBox>(dialog, "CheckBox7")->setFocus();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), warn);
    QTest::keyClick(warn, Qt::Key_Tab);
    EXPECT_EQ(dialog->focusWidget(), lead);
    // Selects the old number so that typing replaces it; otherwise the digits would be added to
    // the 60.
    QTest::keyClick(lead, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lead, QStringLiteral("300"));
    QTest::keyClick(lead, Qt::Key_Backtab, Qt::ShiftModifier);
    // Space toggles the focused group box. A checkable QGroupBox disables its children when it is
    // unchecked, which also takes the time field out of use.
    QTest::keyClick(warn, Qt::Key_Space);
    EXPECT_FALSE(warn->isChecked());
    EXPECT_FALSE(lead->isEnabled());
    QTest::keyClick(warn, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    // Saved with the rest, the switched-off warning keeps its time.
    storage::ConfigStore saved;
    // Loaded into a separate store, so the values come from the saved file and not from the config
    // in memory.
    ASSERT_TRUE(saved.load(state->folders.configFolder + QStringLiteral("/000001.cfg")));
    const engine::PowerWarningSettings stored = engine::readPowerWarningSettings(saved);
    EXPECT_FALSE(stored.enabled);
    EXPECT_EQ(stored.leadSeconds, 300);

    dialog = openOptions();
    EXPECT_FALSE(warn->isChecked());
    EXPECT_FALSE(lead->isEnabled());
    EXPECT_EQ(lead->value(), 300);
    keepPicture(dialog, QStringLiteral("en"), QStringLiteral("options-warning-off"));
    warn->setChecked(true);
    EXPECT_TRUE(lead->isEnabled());
    lead->setValue(120);
    // Cancel after switching on and setting 120 must leave the config at the saved pair: off, 300
    // seconds.
    QTest::mouseClick(control<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton);
    EXPECT_FALSE(engine::readPowerWarningSettings(state->config).enabled);
    EXPECT_EQ(engine::readPowerWarningSettings(state->config).leadSeconds, 300);
}

TEST_F(DialogsTest, ScreenshotTargetsFromTheChoosers)
{
    start();
    app::OptionsDialog* dialog = openOptions();
    auto* oneFile = control<QRadioButton>(dialog, "RadioButton6");
    QTest::mouseClick(oneFile, Qt::LeftButton);
    // The two targets exclude each other: with one file chosen its path field is open and the
    // folder's field is closed.
    EXPECT_TRUE(control<QLineEdit>(dialog, "Edit1")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(dialog, "Edit2")->isEnabled());

    pickers.file = root.path() + QStringLiteral("/pictures/shot.png");
    QTest::mouseClick(control<QToolButton>(dialog, "SpeedButton1"), Qt::LeftButton);
    // The chooser returned shot.png but the field shows shot.jpg: the ending is replaced, not
    // appended.
    EXPECT_EQ(control<QLineEdit>(dialog, "Edit1")->text(), root.path() + QStringLiteral("/pictures/shot.jpg"));
    pickers.file.reset();  // a cancelled chooser keeps the field
    QTest::mouseClick(control<QToolButton>(dialog, "SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(dialog, "Edit1")->text(), root.path() + QStringLiteral("/pictures/shot.jpg"));
    dialog->confirm();
    EXPECT_EQ(state->config.value(QStringLiteral("000001")), QStringLiteral("1"));
    EXPECT_EQ(state->config.value(QStringLiteral("000002")), root.path() + QStringLiteral("/pictures/shot.jpg"));

    dialog = openOptions();
    // The first half saved the one-file choice, so the choice has to go back to the folder before
    // the folder's button is used.
    QTest::mouseClick(control<QRadioButton>(dialog, "RadioButton7"), Qt::LeftButton);
    pickers.folderChoice = root.path();
    QTest::mouseClick(control<QToolButton>(dialog, "SpeedButton2"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(dialog, "Edit2")->text(), root.path());
    QTest::mouseClick(control<QPushButton>(dialog, "SpeedButton3"), Qt::LeftButton);
    control<QLineEdit>(dialog, "Edit2")->setText(root.path() + QStringLiteral("/missing"));
    QTest::mouseClick(control<QPushButton>(dialog, "SpeedButton3"), Qt::LeftButton);
    // Two clicks but a single call: the existing folder was opened, and for the missing one the
    // shell was not asked at all.
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("openUrl %1").arg(root.path())});
}

TEST_F(DialogsTest, PortableModeCoversThePathFields)
{
    start(true);
    app::OptionsDialog* dialog = openOptions();
    // In portable mode the two panels take the place of the path fields and their chooser buttons,
    // because the folder is fixed below the program's own.
    EXPECT_TRUE(control<QLabel>(dialog, "Panel2")->isVisible());
    EXPECT_TRUE(control<QLabel>(dialog, "Panel3")->isVisible());
    EXPECT_FALSE(control<QLineEdit>(dialog, "Edit1")->isVisible());
    EXPECT_FALSE(control<QToolButton>(dialog, "SpeedButton1")->isVisible());
    EXPECT_FALSE(control<QToolButton>(dialog, "SpeedButton2")->isVisible());
    keepPicture(dialog, QStringLiteral("en"), QStringLiteral("options-portable"));
    QTest::mouseClick(control<QPushButton>(dialog, "SpeedButton3"), Qt::LeftButton);
    // The button for opening the folder still works and goes to the fixed Screenshot folder, not
    // to a stored path.
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("openUrl %1/Screenshot").arg(program)});
}

TEST_F(DialogsTest, HelpMenuInOrderWithPagesOnlyWithAServer)
{
    start(false, {services::kServerAddressKey + QStringLiteral("https://zt.example.org")});
    QMenu* menu = services->helpMenu();
    // Turns the menu into one line of object names with "-" for a separator, so a moved, added or
    // lost item shows in a single comparison.
    QStringList items;
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(items.join(QLatin1Char(' ')),
              QStringLiteral("Pomoc1 Stronadomowa1 Zgobd1 Dotacje1 - Warunkilicencji1 Historiazmian1 "
                             "Sprawdaktualizacje1 - Oprogramie1"));
    menu->findChild<QAction*>(QStringLiteral("Zgobd1"))->trigger();
    menu->findChild<QAction*>(QStringLiteral("Historiazmian1"))->trigger();
    // The server page carries the language in its path, the local change log carries it in its
    // file name.
    EXPECT_EQ(shell.calls, (QStringList{QStringLiteral("openUrl https://zt.example.org/en/contact.php"),
                                        QStringLiteral("openUrl %1/Help/Changelog-en.txt").arg(program)}));
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("Dotacje1"))->isVisible());

    // The desktop could not open them: the user learns where to look instead.
    shell.result = false;
    for (const char* item : {"Warunkilicencji1", "Stronadomowa1"}) {
        menu->findChild<QAction*>(QLatin1String(item))->trigger();
        // The box does not block: trigger() has returned already, and the box is found as a child
        // of the main window.
        auto* box = mainWindow->findChild<QMessageBox*>(QStringLiteral("openFailedBox"));
        ASSERT_NE(box, nullptr) << item;
        QTRY_VERIFY(box->isVisible());
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        // Cuts off "openUrl " to get the bare target, which the message must show as its last
        // paragraph.
        const QString target = shell.calls.last().mid(QStringLiteral("openUrl ").size());
        EXPECT_TRUE(box->text().endsWith(QStringLiteral("\n\n") + target)) << box->text().toStdString();
        box->close();
        // Waits until the closed box is really deleted. Otherwise the next round's findChild()
        // could return this old box.
        QTRY_VERIFY(!mainWindow->findChild<QMessageBox*>(QStringLiteral("openFailedBox")));
    }
    shell.result = true;
    services->showHelpMenu();
    QTRY_VERIFY(menu->isVisible());
    keepPicture(menu, QStringLiteral("en"), QStringLiteral("help-menu"));
    menu->hide();

    state->config.set(services::kServerAddressKey, QString());
    services->showHelpMenu();
    // With the stored address emptied, the built-in one decides. The expected value is worked out
    // from it, so the test holds whether or not a build has such an address.
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("Dotacje1"))->isVisible(),
              services::ProjectServer(services::ProjectServer::builtInAddress()).isConfigured());
    menu->hide();
}

TEST_F(DialogsTest, AboutBoxAndContributorsListsThatDoNotGrow)
{
    start(false, {services::kServerAddressKey + QStringLiteral("https://zt.example.org")});
    services->showAbout();
    app::AboutBox* about = services->aboutBox();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    // Only the beginning of the label is compared, so further text may follow the version.
    EXPECT_EQ(control<QLabel>(about, "Label3")->text().left(QStringLiteral(ZT_VERSION_TEXT).size()),
              QStringLiteral(ZT_VERSION_TEXT));
    auto* home = control<QLabel>(about, "Label9");
    EXPECT_EQ(home->text(), QStringLiteral("https://zt.example.org/en/"));
    QTest::mouseMove(home);
    // The pointer's arrival is an event that comes through the X server, so the underline appears
    // some time after the move and has to be waited for.
    QTRY_VERIFY(home->font().underline());
    EXPECT_EQ(home->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(home, Qt::LeftButton);
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("openUrl https://zt.example.org/en/")});
    QTest::mouseMove(control<QLabel>(about, "Label1"));
    QTRY_VERIFY(!home->font().underline());
    keepPicture(about, QStringLiteral("en"), QStringLiteral("about"));

    // Shown twice because the lists are filled for a showing: if old rows were kept, the second
    // round would count 28 and 8 instead of 14 and 4.
    for (int showing = 0; showing < 2; ++showing) {
        QTest::mouseClick(control<QPushButton>(about, "SpeedButton2"), Qt::LeftButton);
        app::ContributorsWindow* contributors = about->contributors();
        ASSERT_TRUE(QTest::qWaitForWindowActive(contributors));
        EXPECT_EQ(control<QTreeWidget>(contributors, "VirtualStringTree1")->topLevelItemCount(), 14);
        EXPECT_EQ(control<QTreeWidget>(contributors, "VirtualStringTree2")->topLevelItemCount(), 4);
        keepPicture(contributors, QStringLiteral("en"), QStringLiteral("contributors"));
        QTest::keyClick(contributors, Qt::Key_Escape);
        EXPECT_FALSE(contributors->isVisible());
    }
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(DialogsTest, EveryTextFitsInEachLanguage)
{
    start(false, {services::kServerAddressKey + QStringLiteral("https://zt.example.org"),
                  services::kSuggestionsMailboxKey + QStringLiteral("ideas@zt.example.org")});
    for (const QString& code : {QStringLiteral("EN"), QStringLiteral("PL"), QStringLiteral("NL"), QStringLiteral("ES")}) {
        // Loads the language straight into the shared catalogue, without the options dialog. Each
        // window therefore has to take its texts anew when it is shown, or the review would see
        // the previous language.
        state->catalogue.load(state->folders.langFolder, code);
        app::OptionsDialog* options = openOptions();
        test::review(options, code, QStringLiteral("options"));
        // Left by cancelling, so no round saves anything and the config stays the same for all
        // four languages.
        options->reject();

        services->showAbout();
        app::AboutBox* about = services->aboutBox();
        ASSERT_TRUE(QTest::qWaitForWindowActive(about));
        test::review(about, code, QStringLiteral("about"));
        QTest::mouseClick(control<QPushButton>(about, "SpeedButton2"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(about->contributors()));
        test::review(about->contributors(), code, QStringLiteral("contributors"));
        about->contributors()->accept();
        about->reject();

        services->showHelpMenu();
        QTRY_VERIFY(services->helpMenu()->isVisible());
        test::review(services->helpMenu(), code, QStringLiteral("help-menu"));
        services->helpMenu()->hide();

        // The reminder as the services ask it, in the language, shown without its own event loop.
        const auto question = services::reminderQuestion(
            state->catalogue, services::ProjectServer(QStringLiteral("https://zt.example.org")));
        // The question is optional, and it is built here with a server address given. The
        // assertion comes before the value is used.
        ASSERT_TRUE(question);
        const std::unique_ptr<QMessageBox> box = app::reminderBox(*question, state->catalogue, mainWindow.get());
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        // Checks that the button carries the catalogue's text and not Qt's own label.
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), state->catalogue.text(QStringLiteral("001990")));
        test::review(box.get(), code, QStringLiteral("reminder"));
    }
}

TEST_F(DialogsTest, TheReminderPausesTheUpdateDelayUntilAnswered)
{
    start(false, {services::kServerAddressKey + QStringLiteral("https://zt.example.org")});
    const QString counterFile = state->folders.configFolder + QStringLiteral("/000003.cfg");
    // One start of the program: `before` is the counter file's first line, `answer` the button
    // pressed and `after` the second line expected afterwards. With 49 and No the second line
    // stays "0"; with 99 and Yes it becomes "1".
    struct Round {
        const char* before;
        QMessageBox::StandardButton answer;
        const char* after;
    };
    for (const Round& round : {Round{"49", QMessageBox::No, "0"}, Round{"99", QMessageBox::Yes, "1"}}) {
        storage::writeLines(counterFile, {QString::fromLatin1(round.before), QStringLiteral("0")});
        // A fresh start: the delays count from the beginning.
        services = std::make_unique<app::AuxiliaryServices>(
            app::AuxiliaryContext{*state, *placement, shell, http, clock, false, mainWindow.get(), {}, {}, {},
                                  [this] { ++quits; }},
            &pickers);
        // The question runs its own event loop: answer it from a timer inside that loop.
        QString asked;
        // Begins as true so that the check fails unless the timer really met the question and
        // found the delay stopped.
        bool updateDelayRanWhileAsked = true;
        QTimer answer;
        answer.setInterval(50);
        QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!question)
                return;
            // Stopped before the click, since the picture and the answer can process events and a
            // second tick must not answer again.
            answer.stop();
            asked = question->objectName();
            updateDelayRanWhileAsked = services->updateTimer().isActive();
            keepPicture(question, QStringLiteral("en"), QStringLiteral("reminder"));
            question->button(round.answer)->click();
        });
        // Must run before startTimers(), so that it is already waiting when the question opens and
        // blocks.
        answer.start();
        services->startTimers();
        QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 5000);
        EXPECT_EQ(asked, QStringLiteral("reminderQuestion"));
        EXPECT_FALSE(updateDelayRanWhileAsked);
        // The answer ends the question's event loop, and only then does the update delay begin to
        // count.
        QTRY_VERIFY(services->updateTimer().isActive());
        // Ends the delay before the next round, so no update check starts in the middle of the
        // test.
        services->stopStartTimers();
        // Index 1 is the second line; value() gives an empty string if the file is shorter, which
        // then fails the comparison.
        EXPECT_EQ(storage::readLines(counterFile).value(1), QString::fromLatin1(round.after));
    }
    // Only Yes opened the page and ended the program.
    EXPECT_EQ(shell.calls, QStringList{QStringLiteral("openUrl https://zt.example.org/en/donate.php")});
    EXPECT_EQ(quits, 1);
}

// What a hostile update server, scheme file or window title may carry: a link
// the desktop's opener would follow and a picture Qt would try to load.
const QString kHostile = QStringLiteral("<a href='file:///etc/passwd'>passwd</a><img src='file:///nonexistent/zt.png'> <b>bold</b>");

// The box shows the text as written, in a label that cannot open anything.
void expectLiteral(QMessageBox& box, const QString& text, const char* which)
{
    // The object name QMessageBox gives to the label with its main text.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr) << which;
    // The format has to be set outright: with Qt's automatic format, a text that looks like markup
    // is shown as rich text. The text check that follows then shows that nothing was stripped or
    // escaped.
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << which;
    EXPECT_TRUE(label->text().contains(text)) << which;
}

TEST_F(DialogsTest, OutsideTextsAreShownAsWrittenInEveryKindOfBox)
{
    start(false, {services::kServerAddressKey + QStringLiteral("https://zt.example.org")});

    // The update server's news, in the box the check leaves open.
    http.pages[QStringLiteral("https://zt.example.org/zt-en-versioninfo.txt")] =
        "LatestVersion=99.0.0.0\r\nNewVersionInfo=" + kHostile.toUtf8() + "\r\n";
    services->checkForUpdates(true);
    // The answer is handled in the event loop, so the box appears some time after the call and has
    // to be waited for.
    ASSERT_TRUE(waitFor([&] { return services->updateMessageBox() != nullptr; }));
    expectLiteral(*services->updateMessageBox(), kHostile, "update news");
    services->updateMessageBox()->close();

    // A scheme's message (names come from file names and the command line).
    app::DesktopDialogs dialogs;
    // message() blocks until the box is answered, so it goes through the helper. The same text
    // serves as title and body.
    inspectModalBox(
        [&] {
            dialogs.message(mainWindow.get(), {task::SchemeMessage::Icon::Error, kHostile, kHostile,
                                               task::SchemeMessage::Buttons::YesNo});
        },
        [&](QMessageBox& box) { expectLiteral(box, kHostile, "scheme message"); });

    // The run's warnings (program names, window titles).
    app::run::RunView view(state->catalogue, state->folders.configFolder, mainWindow.get(), nullptr, {});
    inspectModalBox([&] { view.showWarning(kHostile, QStringLiteral("Zentor Timer")); },
                    [&](QMessageBox& box) { expectLiteral(box, kHostile, "run warning"); });

    // The reminder and the help message (texts of a catalogue the user may edit).
    const auto reminder = app::reminderBox({kHostile, kHostile, QString()}, state->catalogue, mainWindow.get());
    reminder->show();
    expectLiteral(*reminder, kHostile, "reminder");
    reminder->close();
    // The text comes from the catalogue and is not known here, so the box's own text is passed in.
    // What is tested is the label's format and that it shows that text.
    inspectModalBox([&] { services->showHelpMessage(); },
                    [&](QMessageBox& box) { expectLiteral(box, box.text(), "help message"); });

    // Every label of every form, and every tool tip.
    app::showToolTipsAsPlainText(*qApp);
    // Both dialogs have to be created before the list below can hold pointers to them. They need
    // not stay open, as the labels are found in a hidden window too.
    services->showAbout();
    openOptions()->reject();
    for (QWidget* window : {static_cast<QWidget*>(mainWindow.get()), static_cast<QWidget*>(services->optionsDialog()),
                            static_cast<QWidget*>(services->aboutBox()), static_cast<QWidget*>(&view.countdown())})
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->window() == window) {  // not the message boxes it owns
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            }
        }
    auto* button = control<QPushButton>(mainWindow.get(), "btn_Aktywuj");
    button->setToolTip(kHostile);
    // The help event is sent directly instead of resting the pointer on the button. It goes
    // through the application's event filters like a real one.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &help);
    ASSERT_TRUE(waitFor([] { return QToolTip::isVisible(); }));
    QTextDocument shown;
    // The tip may hold escaped markup, so it is rendered first and the visible text compared. A
    // tag taken as markup would vanish from the plain text and the comparison would fail.
    shown.setHtml(QToolTip::text());
    EXPECT_EQ(shown.toPlainText(), kHostile);
    QToolTip::hideText();

    // No box nor tip opened anything.
    EXPECT_TRUE(shell.calls.isEmpty()) << shell.calls.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DialogsTest, UpdateNewsWaitForTheArmedTaskAndBlockNoWindow)
{
    start(false, {services::kServerAddressKey + QStringLiteral("https://zt.example.org")});
    http.pages[QStringLiteral("https://zt.example.org/zt-en-versioninfo.txt")] =
        "LatestVersion=99.0.0.0\r\nNewVersionInfo=Faster\r\n";
    // Returns before the answer is handled, which leaves room to arm the task between the question
    // to the server and its reply.
    services->checkForUpdates(false);
    // The check does not wait for the server: the task is armed meanwhile.
    EXPECT_EQ(services->updateMessageBox(), nullptr);
    armed = true;
    ASSERT_TRUE(waitFor([&] { return services->updateMessageHeld(); }));
    // First the news is known to be held, then a second and a half of running events gives it
    // every chance to appear too early.
    QTest::qWait(1500);
    EXPECT_EQ(services->updateMessageBox(), nullptr) << "the news covered an armed task";

    armed = false;
    // No second check is asked for: once the task is no longer armed, the held news comes up by
    // itself.
    ASSERT_TRUE(waitFor([&] { return services->updateMessageBox() != nullptr; }));
    QMessageBox* box = services->updateMessageBox();
    EXPECT_TRUE(box->isVisible());
    // Not modal, so the other windows stay usable while the news is open; the missing active modal
    // widget confirms it.
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("Faster")));
    keepPicture(box, QStringLiteral("en"), QStringLiteral("update-news"));
    box->button(QMessageBox::Yes)->click();
    // The services drop their pointer once the box is gone, so `box` must not be used after this
    // point.
    ASSERT_TRUE(waitFor([&] { return services->updateMessageBox() == nullptr; }));
    // Stops the test if nothing was opened, since first() needs at least one entry.
    ASSERT_EQ(shell.calls.size(), 1);
    EXPECT_TRUE(shell.calls.first().contains(QStringLiteral("https://zt.example.org/en/download.php")))
        << shell.calls.first().toStdString();
}

TEST_F(DialogsTest, AFailedSaveIsReportedAndTheDialogStaysOpen)
{
    start();
    // A folder where the file belongs: even root cannot write it.
    const QString path = state->config.path();
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    app::OptionsDialog* dialog = openOptions();
    auto* twelveHours = control<QCheckBox>(dialog, "CheckBox2");
    const QString before = state->config.value(QStringLiteral("000007"));
    // The changed check box is not applied until a save succeeds. It also keeps its new state in
    // the dialog, which the second OK relies on.
    twelveHours->toggle();
    inspectModalBox([&] { QTest::mouseClick(control<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton); },
                    [&](QMessageBox& box) {
                        EXPECT_EQ(box.objectName(), QStringLiteral("saveFailed"));
                        EXPECT_TRUE(box.text().contains(path)) << box.text().toStdString();
                        // The system's reason follows the path.
                        EXPECT_GT(box.text().size(), box.text().indexOf(path) + path.size() + 3);
                        keepPicture(&box, QStringLiteral("en"), QStringLiteral("options-save-failed"));
                    });
    EXPECT_TRUE(dialog->isVisible());
    // The file is written before the new values are taken over, so a failed save leaves the config
    // as it was and no window is relabelled.
    EXPECT_EQ(state->config.value(QStringLiteral("000007")), before) << "looks applied though nothing was saved";
    EXPECT_EQ(relabelled, 0);

    // Once the file can be written, the same OK saves and closes.
    ASSERT_TRUE(QDir().rmdir(path));
    QTest::mouseClick(control<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // The toggle from before the failure is still in the dialog, so this OK brings the new value
    // into both the config and the file.
    EXPECT_NE(state->config.value(QStringLiteral("000007")), before);
    EXPECT_TRUE(configFile().contains(QStringLiteral("000007") + state->config.value(QStringLiteral("000007"))));
}

}  // namespace

// Hands over to the window tests' own runner in place of gtest's stock main, because no widget can
// be created before there is a QApplication.
int main(int argc, char** argv)
{
    return zt::test::runWindowTests(argc, argv);
}
