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
    , message_(configFolder)
    , sound_(QStringLiteral("fm_dzwiek"))
    , program_(QStringLiteral("fm_program"))
    , closeProgram_(QStringLiteral("fm_zakoncz_prg"))
    , tray_(catalogue)
{
    // The countdown window stands for the application in the taskbar; the
    // title follows the run while it is minimised there.
    QObject::connect(&countdown_, &CountdownWindow::windowStateChanged, &countdown_, [this] { updateCountdownTitle(); });
}

ResultWindowFrame& RunView::resultWindow(ResultWindowKind kind)
{
    switch (kind) {
    case ResultWindowKind::Message:
        return message_;
    case ResultWindowKind::Sound:
        return sound_;
    case ResultWindowKind::ProgramStarted:
        return program_;
    case ResultWindowKind::ProgramClosed:
        return closeProgram_;
    }
    return message_;
}

bool RunView::trayAvailable() const
{
    return trayOverride_ ? *trayOverride_ : TrayIcon::available();
}

void RunView::render(const engine::Screen& s)
{
    renderShell(s.shell);
    renderCountdown(s.countdown, s.shell);
    prompt_.render(s.prompt);
    const QString stopHint = catalogue_.text(QStringLiteral("000319"));
    message_.render(s.results.message, s.results.messageContent, s.results.messageCopyHint, stopHint);
    sound_.render(s.results.sound, s.results.soundContent, stopHint);
    program_.render(s.results.program, s.results.programContent);
    closeProgram_.render(s.results.closeProgram, s.results.closeProgramContent);
    tray_.render(s.shell);
    if (hooks_.rendered)
        hooks_.rendered();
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
    if (shell.mainWindowVisible && !mainWindow_->isVisible()) {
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
    countdown_.render(c);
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

    // A window shown for the warning before a power action comes up while
    // the user works elsewhere: it must not take the keys they are typing.
    setCountdownTakesFocus(!c.warningLine.visible);
    if (show && !countdown_.isVisible()) {
        setSkipTaskbar(countdown_, skipTaskbar);
        skipTaskbar_ = skipTaskbar;
        setStayOnTop(countdown_, c.onTop);
        countdown_.show();
        if (iconify)
            iconifyCountdown();
    } else if (!show && countdown_.isVisible()) {
        countdown_.hide();
    } else if (show && iconify) {
        iconifyCountdown();
    }
    if (countdown_.isVisible()) {
        if (skipTaskbar_ != skipTaskbar) {
            setSkipTaskbar(countdown_, skipTaskbar);
            skipTaskbar_ = skipTaskbar;
        }
        setStayOnTop(countdown_, c.onTop);
    } else {
        skipTaskbar_.reset();
    }
    updateCountdownTitle();
}

void RunView::updateCountdownTitle()
{
    // Normal: the window's caption. Minimised it is the application's taskbar
    // button, which shows the running title (time and action).
    const QString title = countdown_.isMinimized() && !appTitle_.isEmpty() ? appTitle_ : countdownCaption_;
    if (countdown_.windowTitle() != title) {
        countdown_.setWindowTitle(title);
        iconName_.clear();  // the toolkit may rewrite the icon name with the title
    }
    // The icon name is what a taskbar shows for a minimised window; while the
    // window is up it is left alone (each change wakes every X client).
    if (iconName_ != appTitle_ && countdown_.isVisible() && countdown_.isMinimized()) {
        iconName_ = appTitle_;
        setIconName(countdown_, appTitle_);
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
    countdown_.adjustSize();
    const QPoint centred = centredOnScreen(countdown_);
    countdown_.move(placement_ ? placement_->restore(PlacedWindow::Countdown, centred) : centred);
}

void RunView::saveCountdownPosition()
{
    if (placement_ && countdown_.isVisible())
        placement_->write(PlacedWindow::Countdown, countdown_.pos());
}

void RunView::iconifyCountdown()
{
    // A window manager maps a new window normally whatever its initial state
    // says; the request to iconify is only heard once the window is mapped.
    if (countdown_.windowHandle() && countdown_.windowHandle()->isExposed()) {
        countdown_.showMinimized();
        updateCountdownTitle();
        return;
    }
    auto* poll = new QTimer(&countdown_);
    poll->setInterval(25);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, &countdown_, [this, poll, tries] {
        const bool exposed = countdown_.windowHandle() && countdown_.windowHandle()->isExposed();
        if (exposed && countdown_.isVisible())
            countdown_.showMinimized();
        if (exposed || !countdown_.isVisible() || ++*tries > 200) {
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
    if (countdown_.isVisible())
        iconifyCountdown();
    updateCountdownTitle();
}

void RunView::restoreApplication()
{
    for (QWidget* w : {static_cast<QWidget*>(&countdown_), mainWindow_}) {
        if (w && w->isVisible() && w->isMinimized())
            w->showNormal();
    }
    updateCountdownTitle();
}

void RunView::bringApplicationToFront()
{
    // The window that waits for the user comes first: the prompt, else the
    // main window, else the countdown.
    QWidget* front = &countdown_;
    if (prompt_.isVisible())
        front = &prompt_;
    else if (mainWindow_ && mainWindow_->isVisible())
        front = mainWindow_;
    if (!front->isVisible())
        return;
    if (front->isMinimized())
        front->showNormal();
    front->raise();
    front->activateWindow();
    updateCountdownTitle();
}

void RunView::focusCountdown()
{
    if (!countdown_.isVisible())
        return;
    if (countdown_.isMinimized())
        countdown_.showNormal();
    countdown_.raise();
    countdown_.activateWindow();
}

void RunView::setCountdownTakesFocus(bool takesFocus)
{
    if (countdown_.testAttribute(Qt::WA_ShowWithoutActivating) == !takesFocus)
        return;
    countdown_.setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus);
    // The attribute reaches the platform window only when that is created;
    // the window outlives many shows, so it is told on each change.
    countdown_.winId();
    if (QWindow* handle = countdown_.windowHandle())
        handle->setProperty("_q_showWithoutActivating", !takesFocus);
}

void RunView::alertCountdown()
{
    if (!countdown_.isVisible())
        return;
    if (countdown_.isMinimized()) {
        // Window managers take a window out of its taskbar entry as an
        // activation, focus included. Withdrawn and mapped afresh with a user
        // time of 0 it comes up without the focus. (The toolkit maps it again
        // as soon as the minimised state is cleared, hence the user time first.)
        const bool skip = skipTaskbar_.value_or(false);
        clearUserTime(countdown_);
        countdown_.hide();
        countdown_.setWindowState(countdown_.windowState() & ~Qt::WindowMinimized);
        countdown_.show();
        // The window manager forgot the window's states when it was withdrawn.
        setSkipTaskbar(countdown_, skip);
    }
    countdown_.raise();
    QApplication::alert(&countdown_, 0);
}

void RunView::focusResultWindow(ResultWindowKind kind)
{
    resultWindow(kind).focusWindow();
}

void RunView::clearPasswordEntry()
{
    prompt_.clearEntry();
}

void RunView::previewStopped()
{
    if (hooks_.previewStopped)
        hooks_.previewStopped();
}

void RunView::quit()
{
    for (QWidget* w : {static_cast<QWidget*>(&countdown_), static_cast<QWidget*>(&prompt_),
                       static_cast<QWidget*>(&message_), static_cast<QWidget*>(&sound_),
                       static_cast<QWidget*>(&program_), static_cast<QWidget*>(&closeProgram_)})
        w->hide();
    tray_.icon().hide();
    if (hooks_.quit)
        hooks_.quit();
}

}  // namespace zt::app::run
