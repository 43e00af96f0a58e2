#include "app/run/run_view.h"

#include "app/plain_text.h"
#include "app/run/run_icons.h"
#include "app/run/run_placement.h"
#include "app/run/x11_window_state.h"
#include "app/window_placement.h"
#include "i18n/catalogue.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace zt::app::run {

using actions::ResultWindowKind;

RunView::RunView(const i18n::Catalogue& catalogue, const QString& configFolder, QWidget* mainWindow,
                 WindowPlacement* placement, Hooks hooks)
    : catalogue_(catalogue)
    , mainWindow_(mainWindow)
    , placement_(placement)
    , hooks_(std::move(hooks))
    , configFolder_(configFolder)
{
}

RunView::~RunView() = default;

CountdownWindow& RunView::countdown()
{
    if (!countdown_) {
        countdown_ = std::make_unique<CountdownWindow>();
        // The countdown window stands for the application in the taskbar; the
        // title follows the run while it is minimised there.
        QObject::connect(countdown_.get(), &CountdownWindow::windowStateChanged, countdown_.get(),
                         [this] { updateCountdownTitle(); });
        if (hooks_.countdownBuilt)
            hooks_.countdownBuilt(*countdown_);
        if (last_)
            countdown_->render(last_->countdown);
        updateCountdownTitle();
    }
    return *countdown_;
}

PasswordPrompt& RunView::prompt()
{
    if (!prompt_) {
        prompt_ = std::make_unique<PasswordPrompt>();
        if (hooks_.promptBuilt)
            hooks_.promptBuilt(*prompt_);
        if (last_)
            prompt_->render(last_->prompt);
    }
    return *prompt_;
}

MessageWindow& RunView::messageWindow()
{
    if (!message_) {
        message_ = std::make_unique<MessageWindow>(configFolder_);
        resultWindowBuilt(ResultWindowKind::Message);
    }
    return *message_;
}

StatusWindow& RunView::statusWindow(std::unique_ptr<StatusWindow>& window, const char* name, ResultWindowKind kind)
{
    if (!window) {
        window = std::make_unique<StatusWindow>(QLatin1String(name));
        resultWindowBuilt(kind);
    }
    return *window;
}

StatusWindow& RunView::soundWindow() { return statusWindow(sound_, "fm_dzwiek", ResultWindowKind::Sound); }

StatusWindow& RunView::programWindow() { return statusWindow(program_, "fm_program", ResultWindowKind::ProgramStarted); }

StatusWindow& RunView::closeProgramWindow()
{
    return statusWindow(closeProgram_, "fm_zakoncz_prg", ResultWindowKind::ProgramClosed);
}

void RunView::resultWindowBuilt(ResultWindowKind kind)
{
    if (hooks_.resultWindowBuilt)
        hooks_.resultWindowBuilt(kind, resultWindow(kind));
    if (last_)
        renderResults(*last_);
}

TrayIcon& RunView::tray()
{
    if (!tray_) {
        tray_ = std::make_unique<TrayIcon>(catalogue_);
        if (hooks_.trayBuilt)
            hooks_.trayBuilt(*tray_);
        if (last_)
            tray_->render(last_->shell, last_->shell.trayVisible && trayAvailable());
    }
    return *tray_;
}

bool RunView::trayIconVisible() const
{
    return tray_ && tray_->icon().isVisible();
}

ResultWindowFrame& RunView::resultWindow(ResultWindowKind kind)
{
    switch (kind) {
    case ResultWindowKind::Message:
        return messageWindow();
    case ResultWindowKind::Sound:
        return soundWindow();
    case ResultWindowKind::ProgramStarted:
        return programWindow();
    case ResultWindowKind::ProgramClosed:
        return closeProgramWindow();
    }
    return messageWindow();
}

QList<QWidget*> RunView::builtWindows() const
{
    QList<QWidget*> windows;
    for (QWidget* w : {static_cast<QWidget*>(countdown_.get()), static_cast<QWidget*>(prompt_.get()),
                       static_cast<QWidget*>(message_.get()), static_cast<QWidget*>(sound_.get()),
                       static_cast<QWidget*>(program_.get()), static_cast<QWidget*>(closeProgram_.get())}) {
        if (w)
            windows.append(w);
    }
    return windows;
}

bool RunView::trayAvailable()
{
    if (trayOverride_)
        return *trayOverride_;
    if (!trayPresence_) {
        trayPresence_ = std::make_unique<TrayPresence>();
        // A tray that comes or goes moves the run into it or out of it.
        QObject::connect(trayPresence_.get(), &TrayPresence::changed, trayPresence_.get(), [this] {
            if (last_)
                render(*last_);
        });
    }
    return trayPresence_->available();
}

void RunView::render(const engine::Screen& s)
{
    last_ = s;
    renderShell(s.shell);
    renderCountdown(s.countdown, s.shell);
    // A window that was never built and is not to be shown stays unbuilt; it
    // shows this Screen when it is built.
    if (prompt_ || s.prompt.visible)
        prompt().render(s.prompt);
    renderResults(s);
    if (tray_ || s.shell.trayVisible)
        tray().render(s.shell, s.shell.trayVisible && trayAvailable());
    if (hooks_.rendered)
        hooks_.rendered();
}

void RunView::renderResults(const engine::Screen& s)
{
    const engine::ResultWindowsScreen& r = s.results;
    const QString stopHint = catalogue_.text(QStringLiteral("000319"));
    if (message_ || r.message.visible)
        messageWindow().render(r.message, r.messageContent, r.messageCopyHint, stopHint);
    if (sound_ || r.sound.visible)
        soundWindow().render(r.sound, r.soundContent, stopHint);
    if (program_ || r.program.visible)
        programWindow().render(r.program, r.programContent);
    if (closeProgram_ || r.closeProgram.visible)
        closeProgramWindow().render(r.closeProgram, r.closeProgramContent);
}

void RunView::renderShell(const engine::ShellScreen& shell)
{
    if (iconColour_ != shell.icon) {
        iconColour_ = shell.icon;
        QApplication::setWindowIcon(applicationIcon(shell.icon));
    }
    appTitle_ = shell.appTitle;
    if (!mainWindow_)
        return;
    mainWindow_->setEnabled(shell.mainWindowEnabled);
    if (shell.mainWindowVisible && !mainWindow_->isVisible() && !mainWindowHeldBack_) {
        setStayOnTop(*mainWindow_, shell.mainWindowOnTop);
        mainWindow_->show();
    } else if (!shell.mainWindowVisible && mainWindow_->isVisible()) {
        mainWindow_->hide();
    }
    if (mainWindow_->isVisible())
        setStayOnTop(*mainWindow_, shell.mainWindowOnTop);
}

void RunView::renderCountdown(const engine::CountdownScreen& c, const engine::ShellScreen& shell)
{
    countdownCaption_ = c.caption;

    // Mode 2 without a tray would leave the run out of reach: it becomes a
    // window minimised to its taskbar entry instead.
    const bool noTray = shell.trayVisible && !trayAvailable();
    const bool skipTaskbar = !shell.taskbarButton && !noTray;
    bool show = c.visible;
    bool iconify = false;
    if (noTray && !c.visible) {
        show = true;
        iconify = !noTrayIconified_;
        noTrayIconified_ = true;
    } else {
        noTrayIconified_ = false;
    }
    if (!countdown_ && !show) {
        skipTaskbar_.reset();
        return;
    }
    CountdownWindow& countdown = this->countdown();
    countdown.render(c);

    // A window shown for the warning before a power action comes up while
    // the user works elsewhere: it must not take the keys they are typing.
    setCountdownTakesFocus(!c.warningLine.visible);
    if (show && !countdown.isVisible()) {
        setSkipTaskbar(countdown, skipTaskbar);
        skipTaskbar_ = skipTaskbar;
        setStayOnTop(countdown, c.onTop);
        // A window hidden while minimised keeps that state and would map
        // iconic at once, never exposed: iconifyCountdown would then wait on
        // and minimise it again just after the user restores it.
        countdown.setWindowState(countdown.windowState() & ~Qt::WindowMinimized);
        countdown.show();
        if (iconify)
            iconifyCountdown();
    } else if (!show && countdown.isVisible()) {
        countdown.hide();
    } else if (show && iconify) {
        iconifyCountdown();
    }
    if (countdown.isVisible()) {
        if (skipTaskbar_ != skipTaskbar) {
            setSkipTaskbar(countdown, skipTaskbar);
            skipTaskbar_ = skipTaskbar;
        }
        setStayOnTop(countdown, c.onTop);
    } else {
        skipTaskbar_.reset();
    }
    updateCountdownTitle();
}

void RunView::updateCountdownTitle()
{
    if (!countdown_)
        return;
    CountdownWindow& countdown = *countdown_;
    // Normal: the window's caption. Minimised it is the application's taskbar
    // button, which shows the running title (time and action).
    const QString title = countdown.isMinimized() && !appTitle_.isEmpty() ? appTitle_ : countdownCaption_;
    if (countdown.windowTitle() != title) {
        countdown.setWindowTitle(title);
        iconName_.clear();  // the toolkit may rewrite the icon name with the title
    }
    // The icon name is what a taskbar shows for a minimised window; while the
    // window is up it is left alone (each change wakes every X client).
    if (iconName_ != appTitle_ && countdown.isVisible() && countdown.isMinimized()) {
        iconName_ = appTitle_;
        setIconName(countdown, appTitle_);
    }
}

void RunView::showWarning(const QString& text, const QString& caption)
{
    if (warningSink_) {
        warningSink_(text);
        return;
    }
    showPlainMessage(mainWindow_, QMessageBox::Warning, caption, text);
}

bool RunView::askYesNo(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, mainWindow_);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void RunView::placeCountdown()
{
    CountdownWindow& countdown = this->countdown();
    countdown.adjustSize();
    const QPoint centred = centredOnScreen(countdown);
    countdown.move(placement_ ? placement_->restore(PlacedWindow::Countdown, centred) : centred);
}

void RunView::saveCountdownPosition()
{
    if (placement_ && countdown_ && countdown_->isVisible())
        placement_->write(PlacedWindow::Countdown, countdown_->pos());
}

void RunView::iconifyCountdown()
{
    CountdownWindow& countdown = this->countdown();
    // A window manager maps a new window normally whatever its initial state
    // says; the request to iconify is only heard once the window is mapped.
    if (countdown.windowHandle() && countdown.windowHandle()->isExposed()) {
        countdown.showMinimized();
        updateCountdownTitle();
        return;
    }
    auto* poll = new QTimer(&countdown);
    poll->setInterval(25);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, &countdown, [this, &countdown, poll, tries] {
        const bool exposed = countdown.windowHandle() && countdown.windowHandle()->isExposed();
        if (exposed && countdown.isVisible())
            countdown.showMinimized();
        if (exposed || !countdown.isVisible() || ++*tries > 200) {
            poll->deleteLater();
            poll->stop();
            updateCountdownTitle();
        }
    });
    poll->start();
}

void RunView::minimizeApplication()
{
    if (mainWindow_ && mainWindow_->isVisible())
        mainWindow_->showMinimized();
    if (countdown_ && countdown_->isVisible())
        iconifyCountdown();
    updateCountdownTitle();
}

void RunView::restoreApplication()
{
    for (QWidget* w : {static_cast<QWidget*>(countdown_.get()), mainWindow_}) {
        if (w && w->isVisible() && w->isMinimized())
            w->showNormal();
    }
    updateCountdownTitle();
}

void RunView::bringApplicationToFront()
{
    // The window that waits for the user comes first: the prompt, else the
    // main window, else the countdown.
    QWidget* front = countdown_.get();
    if (prompt_ && prompt_->isVisible())
        front = prompt_.get();
    else if (mainWindow_ && mainWindow_->isVisible())
        front = mainWindow_;
    if (!front || !front->isVisible())
        return;
    if (front->isMinimized())
        front->showNormal();
    front->raise();
    front->activateWindow();
    updateCountdownTitle();
}

void RunView::focusCountdown()
{
    if (!countdown_ || !countdown_->isVisible())
        return;
    CountdownWindow& countdown = *countdown_;
    if (countdown.isMinimized())
        countdown.showNormal();
    countdown.raise();
    countdown.activateWindow();
}

void RunView::setCountdownTakesFocus(bool takesFocus)
{
    if (!countdown_)
        return;
    CountdownWindow& countdown = *countdown_;
    if (countdown.testAttribute(Qt::WA_ShowWithoutActivating) == !takesFocus)
        return;
    countdown.setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus);
    // The attribute reaches the platform window only when that is created;
    // the window outlives many shows, so it is told on each change.
    countdown.winId();
    if (QWindow* handle = countdown.windowHandle())
        handle->setProperty("_q_showWithoutActivating", !takesFocus);
}

void RunView::alertCountdown()
{
    if (!countdown_ || !countdown_->isVisible())
        return;
    CountdownWindow& countdown = *countdown_;
    if (countdown.isMinimized()) {
        // Window managers take a window out of its taskbar entry as an
        // activation, focus included. Withdrawn and mapped afresh with a user
        // time of 0 it comes up without the focus. (The toolkit maps it again
        // as soon as the minimised state is cleared, hence the user time first.)
        const bool skip = skipTaskbar_.value_or(false);
        clearUserTime(countdown);
        countdown.hide();
        countdown.setWindowState(countdown.windowState() & ~Qt::WindowMinimized);
        countdown.show();
        // The window manager forgot the window's states when it was withdrawn.
        setSkipTaskbar(countdown, skip);
    }
    countdown.raise();
    QApplication::alert(&countdown, 0);
}

void RunView::focusResultWindow(ResultWindowKind kind)
{
    // A window never built was never shown: there is nothing to focus.
    const bool built = kind == ResultWindowKind::Message          ? bool(message_)
                       : kind == ResultWindowKind::Sound          ? bool(sound_)
                       : kind == ResultWindowKind::ProgramStarted ? bool(program_)
                                                                  : bool(closeProgram_);
    if (built)
        resultWindow(kind).focusWindow();
}

void RunView::clearPasswordEntry()
{
    if (prompt_)
        prompt_->clearEntry();
}

void RunView::previewStopped()
{
    if (hooks_.previewStopped)
        hooks_.previewStopped();
}

void RunView::quit()
{
    for (QWidget* w : builtWindows())
        w->hide();
    if (tray_)
        tray_->icon().hide();
    if (hooks_.quit)
        hooks_.quit();
}

}  // namespace zt::app::run
