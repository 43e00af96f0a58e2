// The run windows show what the scheduler's Screen says: captions, hints,
// which controls are visible and enabled, and which windows are up. And they
// report the user's keys and buttons.
#include "app/run/run_view.h"
#include "i18n/catalogue.h"
#include "tests/unit/engine/scheduler_harness.h"

#include <QAbstractButton>
#include <QMenu>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace zt;
using namespace zt::app::run;
using engine::Screen;

namespace {

// The member order matters: view is built last from the catalogue, the config path and the main
// window, and members are destroyed in reverse, so the view goes before the things it was given.
// Each test, and each table case, makes its own fixture, so no window state carries over.
struct ViewFixture {
    QTemporaryDir config;
    i18n::Catalogue catalogue;
    QWidget mainWindow;
    RunView view{catalogue, config.path(), &mainWindow, nullptr, {}};

    // Searches all descendants for a child of type W with this object name. findChild yields null
    // when either the type or the name does not match, and callers dereference the result
    // directly, so the names here must stay equal to the object names the windows set.
    template <class W>
    W* find(QWidget& window, const char* name)
    {
        return window.findChild<W*>(QLatin1String(name));
    }
    QLabel* label(QWidget& w, const char* name) { return find<QLabel>(w, name); }
    QAbstractButton* button(QWidget& w, const char* name) { return find<QAbstractButton>(w, name); }
};

// The baseline most tests start from: a run with 00:09:58 left. Fields not set here keep the
// defaults of Screen, and the first table case depends on that when it expects the prompt and two
// of the speed buttons to be hidden.
Screen counting()
{
    Screen s;
    s.shell.mainWindowVisible = false;
    // Differs from the countdown caption on purpose: a normal window must show "Countdown", and
    // this running title may appear only once the window is minimised.
    s.shell.appTitle = QStringLiteral("00:09:58  Message");
    s.countdown.visible = true;
    s.countdown.caption = QStringLiteral("Countdown");
    s.countdown.label1.text = QStringLiteral("A message will be shown");
    s.countdown.label8.text = QStringLiteral("00:09:58");
    s.countdown.label8.hint = QStringLiteral("Remaining");
    s.countdown.label6.text = QStringLiteral("10:15");
    // The bar's value and its hint are separate fields, so the view has to pass both on; it is not
    // asked to derive "42%" from 42.
    s.countdown.progress = 42;
    s.countdown.progressHint = QStringLiteral("42%");
    s.countdown.pauseButton.hint = QStringLiteral("Pause or resume (P)");
    s.countdown.abortButton.caption = QStringLiteral("Abort");
    return s;
}

}  // namespace

TEST(RunView, ScreensAreShownAsDescribed)
{
    // One row of the table: change edits the baseline Screen before it is rendered, check then
    // inspects the real widgets. A row therefore lists only what differs from a plain countdown.
    struct Case {
        const char* name;
        std::function<void(Screen&)> change;
        std::function<void(ViewFixture&)> check;
    };
    const Case cases[] = {
        {"counting: the countdown window alone, with its texts and hints",
         [](Screen&) {},
         [](ViewFixture& f) {
             QWidget& c = f.view.countdown();
             EXPECT_TRUE(c.isVisible());
             EXPECT_FALSE(f.mainWindow.isVisible());
             EXPECT_EQ(c.windowTitle(), QStringLiteral("Countdown"));
             EXPECT_EQ(f.label(c, "Label8")->text(), QStringLiteral("00:09:58"));
             EXPECT_EQ(f.label(c, "Label8")->toolTip(), QStringLiteral("Remaining"));
             EXPECT_EQ(f.find<QProgressBar>(c, "XiProgressBar1")->value(), 42);
             EXPECT_EQ(f.find<QProgressBar>(c, "XiProgressBar1")->toolTip(), QStringLiteral("42%"));
             EXPECT_EQ(f.button(c, "btn_przerwij")->text(), QStringLiteral("Abort"));
             EXPECT_TRUE(f.button(c, "SpeedButton4")->isVisible());
             // The Screen gives this button a hint and no caption, so the hint must also arrive as
             // the accessible name; otherwise a screen reader would have nothing to announce.
             EXPECT_EQ(f.button(c, "SpeedButton4")->accessibleName(), QStringLiteral("Pause or resume (P)"));
             EXPECT_FALSE(f.button(c, "SpeedButton5")->isVisible());
             EXPECT_FALSE(f.button(c, "SpeedButton10")->isVisible());
             EXPECT_FALSE(f.view.prompt().isVisible());
             EXPECT_FALSE(f.view.tray().icon().isVisible());
         }},
        {"ended: no pause button, no end time, a red time label",
         [](Screen& s) {
             s.countdown.pauseButton.visible = false;
             s.countdown.label6.text = QStringLiteral("--:--");
             s.countdown.label8.red = true;
         },
         [](ViewFixture& f) {
             QWidget& c = f.view.countdown();
             EXPECT_FALSE(f.button(c, "SpeedButton4")->isVisible());
             EXPECT_EQ(f.label(c, "Label6")->text(), QStringLiteral("--:--"));
             // Compared with the colour of a label that was not marked red, so the check holds
             // whatever shade the view or the palette uses.
             EXPECT_NE(f.label(c, "Label8")->palette().color(QPalette::WindowText),
                       f.label(c, "Label5")->palette().color(QPalette::WindowText));
         }},
        {"stopwatch: the reset button R",
         [](Screen& s) { s.countdown.stopwatchResetButton.visible = true; },
         [](ViewFixture& f) {
             QAbstractButton* r = f.button(f.view.countdown(), "SpeedButton10");
             EXPECT_TRUE(r->isVisible());
             EXPECT_EQ(r->text(), QStringLiteral("R"));
         }},
        {"password prompt after a wrong entry: the countdown waits disabled",
         [](Screen& s) {
             s.countdown.enabled = false;
             s.prompt.visible = true;
             s.prompt.caption = QStringLiteral("Password");
             s.prompt.request = QStringLiteral("Enter the password of the task:");
             s.prompt.error = QStringLiteral("Wrong password!");
             s.prompt.errorVisible = true;
             s.prompt.cancelCaption = QStringLiteral("Cancel");
         },
         [](ViewFixture& f) {
             QWidget& p = f.view.prompt();
             EXPECT_TRUE(p.isVisible());
             // The prompt does not block the countdown by itself here: the Screen carries enabled
             // = false and the view has to apply it to the whole window.
             EXPECT_FALSE(f.view.countdown().isEnabled());
             EXPECT_EQ(p.windowTitle(), QStringLiteral("Password"));
             EXPECT_TRUE(f.label(p, "Label2")->isVisible());
             EXPECT_EQ(f.button(p, "BitBtn2")->text(), QStringLiteral("Cancel"));
             EXPECT_EQ(f.find<QLineEdit>(p, "MaskEdit1")->echoMode(), QLineEdit::Password);
         }},
        {"message of a task that ends: no abort button, the stop-sound button while it plays",
         [](Screen& s) {
             s.countdown.enabled = false;
             s.results.message.visible = true;
             s.results.message.abortVisible = false;
             s.results.messageContent.caption = QStringLiteral("(10:15:00) Message");
             s.results.messageContent.label1.text = QStringLiteral("Tea is ready");
             s.results.messageContent.finishCaption = QStringLiteral("Finish");
             s.results.messageContent.stopSoundVisible = true;
         },
         [](ViewFixture& f) {
             QWidget& m = f.view.messageWindow();
             EXPECT_TRUE(m.isVisible());
             // With this attribute the window appears without being activated, so a message that
             // pops up does not take the keyboard from the program the user is typing in.
             EXPECT_TRUE(m.testAttribute(Qt::WA_ShowWithoutActivating));
             EXPECT_EQ(m.windowTitle(), QStringLiteral("(10:15:00) Message"));
             EXPECT_EQ(f.label(m, "Label1")->text(), QStringLiteral("Tea is ready"));
             // The fresh config directory holds no ini file, so this is the default: the text goes
             // to the label and the text box stays hidden. The ini test further down checks the
             // opposite choice.
             EXPECT_FALSE(f.find<QPlainTextEdit>(m, "Memo1")->isVisible());
             EXPECT_FALSE(f.button(m, "SpeedButton1")->isVisible());
             EXPECT_TRUE(f.button(m, "SpeedButton5")->isVisible());
             EXPECT_EQ(f.button(m, "SpeedButton2")->text(), QStringLiteral("Finish"));
         }},
        {"a TextAndSound report breaks its lines for the toolkit: a blank line before the file name",
         [](Screen& s) {
             s.results.message.visible = true;
             // "\r\r\n" is two breaks, a lone CR and then a CRLF, and must become "\n\n".
             // Replacing only CRLF would leave a stray CR in the label. The tray hint has a single
             // CRLF and must become one "\n".
             s.results.messageContent.label1.text = QStringLiteral("Playing:\r\r\nbell.mp3");
             s.shell.trayHint = QStringLiteral("00:09:58\r\nMessage");
         },
         [](ViewFixture& f) {
             EXPECT_EQ(f.label(f.view.messageWindow(), "Label1")->text(), QStringLiteral("Playing:\n\nbell.mp3"));
             // The tooltip has to be kept up to date even though this Screen does not ask for a
             // tray icon.
             EXPECT_EQ(f.view.tray().icon().toolTip(), QStringLiteral("00:09:58\nMessage"));
         }},
        {"sound window with a missing file: red bold status, no stop button",
         [](Screen& s) {
             s.results.sound.visible = true;
             // A positional initialiser: text, an empty hint, then the two flags for red and bold.
             // It depends on the field order of the label type, so reordering those fields would
             // change what this case sets.
             s.results.soundContent.label1 = {QStringLiteral("File not found"), {}, true, true};
             s.results.soundContent.label2 = QStringLiteral("bell.mp3");
         },
         [](ViewFixture& f) {
             QWidget& w = f.view.soundWindow();
             EXPECT_TRUE(w.isVisible());
             EXPECT_TRUE(f.label(w, "Label1")->font().bold());
             EXPECT_EQ(f.label(w, "Label2")->text(), QStringLiteral("bell.mp3"));
             EXPECT_FALSE(f.button(w, "SpeedButton3")->isVisible());
             EXPECT_FALSE(f.view.programWindow().isVisible());
             EXPECT_GE(w.width(), 300) << "wide enough for its caption";
         }},
        {"abort: the main window is back and every run window is gone",
         [](Screen& s) {
             // Only these two fields change; the view must hide the countdown and bring back the
             // main window it was given from the Screen alone.
             s.countdown.visible = false;
             s.shell.mainWindowVisible = true;
         },
         [](ViewFixture& f) {
             EXPECT_TRUE(f.mainWindow.isVisible());
             EXPECT_FALSE(f.view.countdown().isVisible());
             EXPECT_FALSE(f.view.messageWindow().isVisible());
         }},
        {"the tray mode without a tray: minimised with a taskbar entry instead of hidden",
         [](Screen& s) {
             // This combination asks for the countdown to be hidden behind a tray icon. Since the
             // loop reports that there is no tray, hiding it would leave the user no way back, so
             // the window must stay visible and be minimised, even though countdown.visible is
             // false.
             s.countdown.visible = false;
             s.shell.trayVisible = true;
             s.shell.taskbarButton = false;
         },
         [](ViewFixture& f) {
             EXPECT_TRUE(f.view.countdown().isVisible());
             // Minimising may be completed by the window system some time after render returns, so
             // the state is polled for up to 3 seconds instead of being read once.
             EXPECT_TRUE(QTest::qWaitFor([&] { return f.view.countdown().isMinimized(); }, 3000));
             EXPECT_EQ(f.view.countdown().windowTitle(), QStringLiteral("00:09:58  Message"))
                 << "minimised, it carries the running title";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture f;
        // Fixes the answer to "is there a tray" for every case, so the results do not depend on
        // the desktop the tests run on. It has to come before render, which acts on that answer.
        f.view.setTrayAvailableForTesting(false);
        Screen s = counting();
        c.change(s);
        f.view.render(s);
        c.check(f);
    }
}

TEST(RunView, MessageWindowOptionsComeFromTheIniFile)
{
    ViewFixture f;
    // The view already exists when this file is written, so the test also requires that the
    // options are not read for good in the view's constructor. The file must be complete and
    // closed before render.
    QFile ini(f.config.path() + QStringLiteral("/000003.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Settings]\r\nUseBoldFonts=1\r\nShowMessageInTextbox=1\r\nShowTextAsCenteredInTextbox=0\r\n");
    ini.close();
    Screen s = counting();
    s.results.message.visible = true;
    s.results.messageContent.label1.text = QStringLiteral("Line one\nLine two");
    f.view.render(s);
    QWidget& m = f.view.messageWindow();
    auto* memo = f.find<QPlainTextEdit>(m, "Memo1");
    EXPECT_TRUE(memo->isVisible());
    EXPECT_FALSE(f.label(m, "Label1")->isVisible());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Line one\nLine two"));
    EXPECT_TRUE(memo->font().bold());
    // Follows from ShowTextAsCenteredInTextbox=0. The alignment is read from the document's
    // default text option, which applies to paragraphs that set none of their own.
    EXPECT_EQ(memo->document()->defaultTextOption().alignment(), Qt::AlignLeft);

    // The copy button must put the whole text on the clipboard, line break included. The system
    // clipboard is shared, so this overwrites what was there.
    f.button(m, "SpeedButton3")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Line one\nLine two"));
}

TEST(RunView, KeysAndButtonsAreReported)
{
    ViewFixture f;
    f.view.render(counting());
    CountdownWindow& c = f.view.countdown();
    // A spy records only what is emitted after it is created, so both are set up before the first
    // key is sent.
    QSignalSpy keys(&c, &CountdownWindow::keyPressed);
    QSignalSpy aborts(&c, &CountdownWindow::abortClicked);
    // The keys reach the window even when a button has the focus.
    QTest::keyClick(f.button(c, "btn_przerwij"), Qt::Key_P);
    QTest::keyClick(&c, Qt::Key_Escape);
    QTest::keyClick(&c, Qt::Key_X);
    // P and Escape count, X does not, which gives 2. This is an ASSERT because the lines below
    // index the recorded signals and would run past the end of a shorter list.
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys.at(0).at(0).value<engine::CountdownKey>(), engine::CountdownKey::P);
    EXPECT_EQ(keys.at(1).at(0).value<engine::CountdownKey>(), engine::CountdownKey::Escape);
    f.button(c, "btn_przerwij")->click();
    EXPECT_EQ(aborts.count(), 1);

    Screen s = counting();
    s.prompt.visible = true;
    // Rendered on the same view that already shows the countdown, so the prompt has to appear on
    // an update and not just on a first render.
    f.view.render(s);
    PasswordPrompt& p = f.view.prompt();
    QSignalSpy ok(&p, &PasswordPrompt::okClicked);
    QSignalSpy cancel(&p, &PasswordPrompt::cancelled);
    auto* entry = f.find<QLineEdit>(p, "MaskEdit1");
    QTest::keyClicks(entry, QStringLiteral("Secret"));
    // Return in the entry field counts as OK, and the signal carries the typed text as its first
    // argument.
    QTest::keyClick(entry, Qt::Key_Return);
    ASSERT_EQ(ok.count(), 1);
    EXPECT_EQ(ok.at(0).at(0).toString(), QStringLiteral("Secret"));
    QTest::keyClick(entry, Qt::Key_Escape);
    EXPECT_EQ(cancel.count(), 1);
    EXPECT_TRUE(p.isVisible()) << "the scheduler, not the key, hides the prompt";
}

TEST(RunView, TrayActivationsTwiceWithinTheDoubleClickIntervalAreADoubleClick)
{
    // Over D-Bus a double click arrives as two plain activations.
    i18n::Catalogue catalogue;
    TrayIcon tray(catalogue);
    QSignalSpy clicks(&tray, &TrayIcon::clicked);
    QSignalSpy doubles(&tray, &TrayIcon::doubleClicked);
    // The icon's own signal is emitted by hand, so no real tray is needed. The first activation
    // must be reported at once as a click and the second turned into a double click, which gives 1
    // and 1, not 2 clicks.
    Q_EMIT tray.icon().activated(QSystemTrayIcon::Trigger);
    Q_EMIT tray.icon().activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    // The extra 50 ms put the next activation clearly outside the double click interval, so it
    // starts a new sequence.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Q_EMIT tray.icon().activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(clicks.count(), 2) << "a later one is a click again";
    // XEmbed reports the double click itself after the first press.
    Q_EMIT tray.icon().activated(QSystemTrayIcon::DoubleClick);
    EXPECT_EQ(doubles.count(), 2);
    EXPECT_EQ(clicks.count(), 2);

    // Turns the menu into one list of object names with "-" for separators, so a single comparison
    // covers the entries, their order and their grouping, independent of the language of the
    // captions.
    auto names = [&] {
        QStringList out;
        for (QAction* a : tray.menu().actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return out;
    };
    EXPECT_EQ(names(), (QStringList{QStringLiteral("ikonkapokazokno1"), QStringLiteral("-"), QStringLiteral("Pauzawznuf1"),
                                    QStringLiteral("-"), QStringLiteral("ikonkaprzerwij1"), QStringLiteral("-"),
                                    QStringLiteral("ikonkazakonczapp1")}));
}

TEST(RunView, CountdownWindowHasItsSizeAtTheStandardFont)
{
    ViewFixture f;
    f.view.render(counting());
    // Exact pixels, so the result depends on the font and style the tests run with. A failure here
    // alone may come from the environment.
    EXPECT_EQ(f.view.countdown().size(), QSize(284, 160));
}

TEST(RunView, TheCountdownWindowFollowsTheRoomTheBigTimeNeeds)
{
    ViewFixture f;
    Screen s = counting();
    f.view.render(s);
    CountdownWindow& c = f.view.countdown();
    QLabel* big = f.label(c, "Label8");
    // Layout requests are handled by the event loop.
    const auto settles = [](const std::function<bool()>& done) {
        // Polls for at most 100 rounds of 20 ms, about 2 seconds, and stops early once the
        // condition holds. The last call after the loop returns the state as it is then, not that
        // of the previous round.
        for (int i = 0; i < 100 && !done(); ++i)
            QTest::qWait(20);
        return done();
    };
    const int plain = c.width();
    s.countdown.label8.text = QStringLiteral("00:09:57");
    f.view.render(s);
    // Nothing is expected to happen, so there is no condition to poll for; the wait gives a
    // pending layout pass the time to change the width if it were going to.
    QTest::qWait(50);
    EXPECT_EQ(c.width(), plain);

    s.countdown.label8.text = QStringLiteral("1234567890123:00:00");  // wider than the window was
    f.view.render(s);
    EXPECT_TRUE(settles([&] { return c.width() > plain; })) << c.width();
    // Growing is not enough: the label itself must get the width its text asks for, or the time
    // would be cut off.
    EXPECT_GE(big->width(), big->sizeHint().width());

    s.countdown.label8.text = QStringLiteral("00:09:56");
    f.view.render(s);
    EXPECT_TRUE(settles([&] { return c.width() == plain; })) << c.width();
    // The window must shrink back, and the label must fill it but for 12 pixels. With the width of
    // 284 from the size test that is 272.
    EXPECT_EQ(big->width(), plain - 12);
}

TEST(RunView, TheBigTimeOnScreenIsTheWholeNewTime)
{
    ViewFixture f;
    Screen s = counting();
    f.view.render(s);
    CountdownWindow& c = f.view.countdown();
    // The comparison below reads pixels from the screen, which are meaningful only once the window
    // is really displayed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    // A new second repaints what changed; the screen must show the window as
    // it draws itself whole.
    for (const char* time : {"00:09:57", "00:09:50", "00:08:59", "00:00:00", "09:59:59", "10:00:00", "11:11:11"}) {
        s.countdown.label8.text = QLatin1String(time);
        f.view.render(s);
        QTest::qWait(100);
        // grabWindow takes what is on the screen, including anything an incomplete repaint left
        // behind, while grab has the widget paint itself anew. Both are converted to RGB32 because
        // images of different formats never compare equal.
        const QImage shown = c.screen()->grabWindow(c.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = c.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, drawn) << time;
    }
}

TEST(RunView, TheWarningLineAndPostponeButtonTakeRoomOnlyWhileShown)
{
    ViewFixture f;
    f.view.render(counting());
    CountdownWindow& c = f.view.countdown();
    const QSize plain = c.size();
    QSignalSpy postpones(&c, &CountdownWindow::postponeClicked);

    Screen s = counting();
    s.countdown.onTop = true;
    s.countdown.warningLine.text = QStringLiteral("Zapisz teraz swoją pracę!");
    s.countdown.warningLine.visible = true;
    s.countdown.postponeButton.caption = QStringLiteral("Odłóż o 10 minut");
    s.countdown.postponeButton.visible = true;
    f.view.render(s);
    f.view.alertCountdown();
    QAbstractButton* postpone = f.button(c, "postponeButton");
    ASSERT_NE(postpone, nullptr);
    EXPECT_TRUE(postpone->isVisible());
    EXPECT_EQ(postpone->text(), QStringLiteral("Odłóż o 10 minut"));
    EXPECT_TRUE(f.label(c, "warningLine")->isVisible());
    EXPECT_EQ(c.width(), plain.width()) << "the texts fit the window's width";
    EXPECT_GT(c.height(), plain.height());
    // Checked after both the render and the alert, so neither the new texts nor the call for
    // attention may cost the user the keyboard focus.
    EXPECT_TRUE(c.testAttribute(Qt::WA_ShowWithoutActivating)) << "a warning does not take the keyboard";
    postpone->click();
    EXPECT_EQ(postpones.count(), 1);

    // A Screen without the warning must undo everything the previous one brought: the line, the
    // button, the extra height and the show-without-activating attribute.
    f.view.render(counting());
    QApplication::processEvents();  // the layout shrinks the window on its next pass
    EXPECT_FALSE(postpone->isVisible());
    EXPECT_EQ(c.size(), plain);
    EXPECT_FALSE(c.testAttribute(Qt::WA_ShowWithoutActivating));
}

// The windows of a run that ended, as the scheduler leaves them.
TEST(RunView, AnEndedRunSaysWhatItDidAndOffersOnlyClose)
{
    // Here the Screen is not written by hand: the harness runs the real scheduler and h.shown()
    // hands its result to the view, so the test covers both sides together.
    engine::testing::Harness h;
    // The expected texts below are the English ones from data/Lang. ZT_SOURCE_DIR must be defined
    // as a string literal, since it is joined with the path at compile time.
    h.catalogue.load(QStringLiteral(ZT_SOURCE_DIR "/data/Lang"), QStringLiteral("en"));
    h.task().action = task::Action::Screenshot;
    h.task().delay.time = QTime(0, 0, 3, 1);
    h.task().screenshotOneFile.checked = true;
    QTemporaryDir shots;
    // Long enough not to fit the label, so the view has to shorten it. The start depends on the
    // temporary directory, which is why the check below compares with path.left(4) and not with a
    // fixed text.
    const QString path = shots.filePath(QStringLiteral("a/rather/long/chain/of/folders/for/the/evening/shots/"
                                                       "screenshot-of-the-build-server.jpg"));
    h.task().screenshotPath.text = path;
    h.scheduler.Activate();
    // The run has to be over before the Screen is rendered; otherwise everything below would look
    // at a countdown that is still running.
    ASSERT_EQ(h.secondsUntilFired(5), 2);

    QTemporaryDir config;
    RunView view{h.catalogue, config.path(), nullptr, nullptr, {}};
    view.render(h.shown());
    QWidget& c = view.countdown();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    EXPECT_EQ(c.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Save a screenshot"));
    auto* status = c.findChild<QLabel*>(QStringLiteral("statusLine"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), QStringLiteral("The screenshot was saved at 07:05."));
    EXPECT_FALSE(c.findChild<QLabel*>(QStringLiteral("Label8"))->isVisible());

    // The path keeps its start and its file name; what goes is in the middle.
    auto* where = c.findChild<QLabel*>(QStringLiteral("Label4"));
    const QString shown = where->text();
    EXPECT_NE(shown, path);
    // U+2026 is the single ellipsis character, not three dots.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(path.left(4))) << shown.toStdString() << " / " << path.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("server.jpg"))) << shown.toStdString() << " " << where->width() << " " << c.width();
    // Measures the shortened text with the label's own font, so it must fit the space inside the
    // label and not be clipped at its edge. The full path stays available in the tooltip.
    EXPECT_LE(where->fontMetrics().horizontalAdvance(shown), where->contentsRect().width());
    EXPECT_EQ(where->toolTip(), path);

    // Collects every visible button instead of asking for known names, so a button added to the
    // window later and left visible after a run also fails the test.
    QStringList visibleButtons;
    for (QAbstractButton* b : c.findChildren<QAbstractButton*>()) {
        if (b->isVisible())
            visibleButtons << b->objectName();
    }
    EXPECT_EQ(visibleButtons, QStringList{QStringLiteral("btn_przerwij")});
    auto* close = c.findChild<QAbstractButton*>(QStringLiteral("btn_przerwij"));
    // The same button that aborts a running countdown, with another caption; the ampersand marks
    // the shortcut letter and is part of text(). Its click is still reported as abortClicked.
    EXPECT_EQ(close->text(), QStringLiteral("&Close"));
    QSignalSpy closing(&view.countdown(), &CountdownWindow::abortClicked);
    close->click();
    EXPECT_EQ(closing.count(), 1);
}

// A run that waits for a measurement shows what it waits for and what was
// measured last, in the window and in its title once minimised; the time to
// the next check is no headline.
TEST(RunView, MeasuredConditionsShowWhatTheyWaitForNotTheNextCheck)
{
    using task::Condition;
    using Setup = std::function<void(engine::testing::Harness&)>;
    // Each row sets up a condition that is not met, lets the given seconds pass and names the
    // exact status line and minimised title expected then. The clock times fit a start at
    // 07:05:08: 5 seconds give 07:05:13, 60 seconds give 07:06:08.
    const struct {
        const char* name;
        Setup setup;
        int seconds;
        QString status;
        QString title;
    } cases[] = {
        {"program",
         [](engine::testing::Harness& h) {
             h.task().condition = Condition::AfterProgramEnds;
             h.task().watchedProgram.text = QStringLiteral("firefox");
             h.task().watchBy = task::WatchBy::FileName;
             h.task().watchInterval.text = QStringLiteral("5");
             h.task().watchIntervalUnit = task::TimeUnit::Seconds;
             h.monitors.runningPrograms = {QStringLiteral("firefox")};
         },
         5, QStringLiteral("Waiting for \"firefox\" to end; checked every 5 s, last at 07:05:13"),
         QStringLiteral("Waiting for \"firefox\"  Lock the screen")},
        {"processor load",
         [](engine::testing::Harness& h) {
             h.task().condition = Condition::CpuUsage;
             h.task().cpuCompare = task::CpuCompare::Below;
             h.task().cpuThreshold.text = QStringLiteral("5");
             h.task().cpuWindow.text = QStringLiteral("60");
             // 12 % is above the threshold of 5 %, so the condition "below" fails and the run
             // keeps waiting with this reading on display.
             h.monitors.cpu = 12;
         },
         2, QStringLiteral("Processor load 12 % (waiting for below 5 % during 60 s)"),
         QStringLiteral("Processor load 12 %  Lock the screen")},
        {"network traffic",
         [](engine::testing::Harness& h) {
             h.task().condition = Condition::NetUsage;
             h.task().netAdapter.selected = 0;
             h.task().netDirection = task::NetDirection::Total;
             h.task().netCompare = task::NetCompare::Above;
             h.task().netRate.text = QStringLiteral("100");
             // The average is taken over one minute, hence the 60 seconds of this row. The
             // reported 7 KB/s stay under the 100 that are waited for.
             h.task().netWindowMinutes.text = QStringLiteral("1");
             h.monitors.netAnswers = {false};
             h.monitors.netRate = 7;
         },
         60, QStringLiteral("Network (total) 7 KB/s (waiting for above 100 KB/s on average over 1 min), last at 07:06:08"),
         QStringLiteral("Network (total) 7 KB/s  Lock the screen")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::Harness h;
        h.catalogue.load(QStringLiteral(ZT_SOURCE_DIR "/data/Lang"), QStringLiteral("en"));
        h.task().action = task::Action::LockComputer;
        c.setup(h);
        h.scheduler.Activate();
        // If the scheduler refused the task there would be nothing to wait for, and the text
        // comparisons below would fail for a misleading reason.
        ASSERT_TRUE(h.scheduler.state().armed);
        h.second(c.seconds);

        QTemporaryDir config;
        RunView view{h.catalogue, config.path(), nullptr, nullptr, {}};
        view.render(h.shown());
        CountdownWindow& w = view.countdown();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        auto* status = w.findChild<QLabel*>(QStringLiteral("statusLine"));
        EXPECT_TRUE(status->isVisible());
        EXPECT_EQ(status->text(), c.status);
        EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Label8"))->isVisible()) << "no big countdown to the check";
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Countdown"));
        // The run has not moved on between the two renders; only the window state differs. So the
        // change from "Countdown" to the longer title must come from the window being minimised.
        w.showMinimized();
        view.render(h.shown());
        EXPECT_EQ(w.windowTitle(), c.title) << "the taskbar entry of the minimised window";
    }
}

// An own main is needed because widgets require a QApplication that exists before the first test
// and outlives the last one. It is created first and removes the arguments Qt knows from argc and
// argv; GoogleTest then takes its own from the rest.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
