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
    hooks.view.rendered = [this] {
        if (instanceService_)
            instanceService_->runChanged();
    };
    view_ = std::make_unique<RunView>(startup.catalogue, startup.folders.configFolder, &mainWindow, &placement,
                                      std::move(hooks.view));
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
    connectWindows();
}

RunSurfaces::~RunSurfaces()
{
    model_.platform().actionPlayer.setDoneHandler({});
}

bool RunSurfaces::mayCloseMainWindow()
{
    return scheduler_->CloseMainWindow();
}

void RunSurfaces::connectWindows()
{
    Scheduler* s = scheduler_.get();
    CountdownWindow& c = view_->countdown();
    QObject::connect(&c, &CountdownWindow::pauseClicked, &c, [s] { s->TogglePause(); });
    QObject::connect(&c, &CountdownWindow::abortClicked, &c, [s] { s->Abort(); });
    QObject::connect(&c, &CountdownWindow::toTaskbarClicked, &c, [s] { s->MinimizeToTaskbar(); });
    QObject::connect(&c, &CountdownWindow::toTrayClicked, &c, [s] { s->MinimizeToTray(); });
    QObject::connect(&c, &CountdownWindow::stopSoundClicked, &c, [s] { s->StopSound(); });
    QObject::connect(&c, &CountdownWindow::closeAppClicked, &c, [s] { s->CloseApplication(); });
    QObject::connect(&c, &CountdownWindow::quietClicked, &c, [s] { s->ToggleQuiet(); });
    QObject::connect(&c, &CountdownWindow::stopwatchResetClicked, &c, [s] { s->ResetStopwatch(); });
    QObject::connect(&c, &CountdownWindow::stayOnTopClicked, &c, [s](bool on) { s->SetStayOnTop(on); });
    QObject::connect(&c, &CountdownWindow::postponeClicked, &c, [s] { s->WarningPostpone(); });
    QObject::connect(&c, &CountdownWindow::keyPressed, &c, [s](engine::CountdownKey key) { s->KeyPressed(key); });
    QObject::connect(&c, &CountdownWindow::moveEnded, &c, [this] { view_->saveCountdownPosition(); });
    // A minimise from the window manager: in the tray mode the window goes to
    // the tray, as the tray icon's own click would take it there.
    QObject::connect(&c, &CountdownWindow::minimized, &c, [this, s] {
        if (!view_->tray().icon().isVisible()
            || model_.editor().task().windowMode != int(task::WindowMode::MinimizeToTray))
            return;
        if (!s->state().countdownToggle)
            s->TrayClick();
        else
            s->MinimizeToTray();
    });

    PasswordPrompt& prompt = view_->prompt();
    QObject::connect(&prompt, &PasswordPrompt::okClicked, &prompt, [s](const QString& entry) { s->PasswordOk(entry); });
    QObject::connect(&prompt, &PasswordPrompt::cancelled, &prompt, [s] { s->PasswordCancel(); });

    for (ResultWindowKind kind : {ResultWindowKind::Message, ResultWindowKind::Sound, ResultWindowKind::ProgramStarted,
                                  ResultWindowKind::ProgramClosed}) {
        ResultWindowFrame& w = view_->resultWindow(kind);
        QObject::connect(&w, &ResultWindowFrame::finishClicked, &w, [s, kind] { s->ResultWindowFinish(kind); });
        QObject::connect(&w, &ResultWindowFrame::abortClicked, &w, [s, kind] { s->ResultWindowAbort(kind); });
        QObject::connect(&w, &ResultWindowFrame::stopSoundClicked, &w, [s, kind] { s->ResultWindowStopSound(kind); });
        // The message and program-closed windows take the whole application down with them.
        if (kind == ResultWindowKind::Message || kind == ResultWindowKind::ProgramClosed)
            QObject::connect(&w, &ResultWindowFrame::minimized, &w, [this] { view_->minimizeApplication(); });
    }

    TrayIcon& tray = view_->tray();
    QObject::connect(&tray, &TrayIcon::clicked, &tray, [s] { s->TrayClick(); });
    QObject::connect(&tray, &TrayIcon::doubleClicked, &tray, [s] { s->TrayDoubleClick(); });
    QObject::connect(&tray, &TrayIcon::showWindowChosen, &tray, [s] { s->TrayShowWindow(); });
    QObject::connect(&tray, &TrayIcon::pauseResumeChosen, &tray, [s] { s->TrayPauseResume(); });
    QObject::connect(&tray, &TrayIcon::abortChosen, &tray, [s] { s->TrayAbort(); });
    QObject::connect(&tray, &TrayIcon::closeAppChosen, &tray, [s] { s->TrayCloseApplication(); });
}

}  // namespace zt::app::run
