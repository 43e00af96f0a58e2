/*
 * Builds and wires together the parts that run a task: the view, the timers, the scheduler and the
 * instance service. Ticks flow from the timers into the scheduler, which draws through the view;
 * clicks in the windows flow back into the scheduler, and each rendering notifies the instance
 * service. Construction order matters: the hooks are filled before the view takes them, and the
 * view and timers exist before the scheduler is handed them. The lambdas capture this and look
 * members up when called, so they can refer to parts created later.
 */
#include "app/run/run_surfaces.h"

#include "app/program_model.h"
#include "app/startup.h"
#include "task/autoload.h"

#include <QCoreApplication>

namespace zt::app::run {

using actions::ResultWindowKind;
using engine::Scheduler;

RunSurfaces::RunSurfaces(ProgramModel& model, StartupState& startup, QWidget& mainWindow, WindowPlacement& placement,
                         Hooks hooks)
    : model_(model)
    , startup_(startup)
{
    // Replaces any rendered callback the caller supplied. The null check covers a rendering before
    // the instance service exists, as that is created after the scheduler.
    hooks.view.rendered = [this] {
        if (instanceService_)
            instanceService_->runChanged();
    };
    // Must come before the move below: hooks filled in after the view has taken them would never
    // be called, and the windows' buttons would do nothing.
    connectWindows(hooks.view);
    view_ = std::make_unique<RunView>(startup.catalogue, startup.folders.configFolder, &mainWindow, &placement,
                                      std::move(hooks.view));
    // The handlers dereference scheduler_, which is still null here, so no timer may fire before
    // the scheduler is created further down.
    timers_ = std::make_unique<EngineTimers>(EngineTimers::Handlers{
        [this] { scheduler_->Tick(); },
        [this] { scheduler_->IdleTick(); },
        [this] { scheduler_->StopwatchTick(); },
        std::move(hooks.stopStartDelays),
    });

    LinuxPlatform& p = model.platform();
    engine::ProgramFolders folders;
    folders.portable = startup.folders.portable;
    folders.screenshotFolder = startup.folders.screenshotFolder;
    folders.programFolder = startup.folders.programFolder;
    const QString configFolder = startup.folders.configFolder;
    // Until the session probe runs at start-up, every session counts as X11.
    const SessionDevices devices = p.devicesFor(p.session);
    // Members are destroyed in reverse order of declaration, so the scheduler goes before the
    // timers, view and clock it is given here. Keep that order in the class.
    engine::SchedulerDeps deps{
        model.editor(),
        startup.catalogue,
        startup.config,
        clock_,
        model.monitors(),
        engine::ActionPlatform{p.power, devices.input, p.shell, p.windows, p.processes, p.screenSaver, p.system,
                               devices.capturer, p.actionPlayer, p.previewPlayer},
        *view_,
        *timers_,
        folders,
        // The autoload menu is read at each activation: it may have changed since.
        [&model, configFolder](const task::TaskRecord& task) {
            const task::AutoloadChoice choice = model.autoload();
            // The two choices are independent: with both on, the task is saved twice, as the last
            // used and as the default; with neither, nothing is saved.
            if (choice.lastUsed)
                task::SaveLastUsedTask(task, configFolder);
            if (choice.saved)
                task::SaveDefaultTask(task, configFolder);
        },
    };
    deps.notifications = &p.notifications;
    scheduler_ = std::make_unique<Scheduler>(std::move(deps));
    instanceService_ = std::make_unique<instances::InstanceService>(*scheduler_);
    // The action player reports its end on the UI thread.
    p.actionPlayer.setDoneHandler([this] { scheduler_->ActionSoundEnded(); });
}

RunSurfaces::~RunSurfaces()
{
    // The player belongs to the model's platform and its handler captures this object. Clearing it
    // while the members still exist keeps a late end-of-sound report from reaching a destroyed
    // scheduler.
    model_.platform().actionPlayer.setDoneHandler({});
}

bool RunSurfaces::mayCloseMainWindow()
{
    return scheduler_->CloseMainWindow();
}

// Each window is connected when the view builds it, on its first showing.
void RunSurfaces::connectWindows(RunView::Hooks& hooks)
{
    hooks.countdownBuilt = [this](CountdownWindow& c) {
        // The window is also the context object of its connections, so Qt drops them when the
        // window is destroyed.
        QObject::connect(&c, &CountdownWindow::pauseClicked, &c, [this] { scheduler_->TogglePause(); });
        QObject::connect(&c, &CountdownWindow::abortClicked, &c, [this] { scheduler_->Abort(); });
        QObject::connect(&c, &CountdownWindow::toTaskbarClicked, &c, [this] { scheduler_->MinimizeToTaskbar(); });
        QObject::connect(&c, &CountdownWindow::toTrayClicked, &c, [this] { scheduler_->MinimizeToTray(); });
        QObject::connect(&c, &CountdownWindow::stopSoundClicked, &c, [this] { scheduler_->StopSound(); });
        QObject::connect(&c, &CountdownWindow::closeAppClicked, &c, [this] { scheduler_->CloseApplication(); });
        QObject::connect(&c, &CountdownWindow::quietClicked, &c, [this] { scheduler_->ToggleQuiet(); });
        QObject::connect(&c, &CountdownWindow::stopwatchResetClicked, &c, [this] { scheduler_->ResetStopwatch(); });
        QObject::connect(&c, &CountdownWindow::stayOnTopClicked, &c, [this](bool on) { scheduler_->SetStayOnTop(on); });
        QObject::connect(&c, &CountdownWindow::postponeClicked, &c, [this] { scheduler_->WarningPostpone(); });
        QObject::connect(&c, &CountdownWindow::keyPressed, &c, [this](engine::CountdownKey key) { scheduler_->KeyPressed(key); });
        QObject::connect(&c, &CountdownWindow::moveEnded, &c, [this] { view_->saveCountdownPosition(); });
        // A minimise from the window manager: in the tray mode the window goes to
        // the tray, as the tray icon's own click would take it there.
        QObject::connect(&c, &CountdownWindow::minimized, &c, [this] {
            // Without a visible tray icon, or in another window mode, the window simply stays
            // minimised.
            if (!view_->trayIconVisible()
                || model_.editor().task().windowMode != int(task::WindowMode::MinimizeToTray))
                return;
            if (!scheduler_->state().countdownToggle)
                scheduler_->TrayClick();
            else
                scheduler_->MinimizeToTray();
        });
    };

    hooks.promptBuilt = [this](PasswordPrompt& prompt) {
        QObject::connect(&prompt, &PasswordPrompt::okClicked, &prompt, [this](const QString& entry) { scheduler_->PasswordOk(entry); });
        QObject::connect(&prompt, &PasswordPrompt::cancelled, &prompt, [this] { scheduler_->PasswordCancel(); });
    };

    hooks.resultWindowBuilt = [this](ResultWindowKind kind, ResultWindowFrame& w) {
        // The result windows share the same frame signals, so the captured kind tells the
        // scheduler which one was clicked.
        QObject::connect(&w, &ResultWindowFrame::finishClicked, &w, [this, kind] { scheduler_->ResultWindowFinish(kind); });
        QObject::connect(&w, &ResultWindowFrame::abortClicked, &w, [this, kind] { scheduler_->ResultWindowAbort(kind); });
        QObject::connect(&w, &ResultWindowFrame::stopSoundClicked, &w, [this, kind] { scheduler_->ResultWindowStopSound(kind); });
        // The message and program-closed windows take the whole application down with them.
        if (kind == ResultWindowKind::Message || kind == ResultWindowKind::ProgramClosed)
            QObject::connect(&w, &ResultWindowFrame::minimized, &w, [this] { view_->minimizeApplication(); });
    };

    hooks.trayBuilt = [this](TrayIcon& tray) {
        // Tray choices have scheduler calls of their own, such as TrayAbort where the countdown
        // window uses Abort, so look at both when changing what a command does.
        QObject::connect(&tray, &TrayIcon::clicked, &tray, [this] { scheduler_->TrayClick(); });
        QObject::connect(&tray, &TrayIcon::doubleClicked, &tray, [this] { scheduler_->TrayDoubleClick(); });
        QObject::connect(&tray, &TrayIcon::showWindowChosen, &tray, [this] { scheduler_->TrayShowWindow(); });
        QObject::connect(&tray, &TrayIcon::pauseResumeChosen, &tray, [this] { scheduler_->TrayPauseResume(); });
        QObject::connect(&tray, &TrayIcon::abortChosen, &tray, [this] { scheduler_->TrayAbort(); });
        QObject::connect(&tray, &TrayIcon::closeAppChosen, &tray, [this] { scheduler_->TrayCloseApplication(); });
    };
}

}  // namespace zt::app::run
