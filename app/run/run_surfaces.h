#pragma once
// The running program's side of a task: one scheduler for the program's
// life, fed by the program model, with its timers and the run windows.
#include "app/instances/instance_service.h"
#include "app/run/engine_timers.h"
#include "app/run/run_view.h"
#include "engine/scheduler.h"
#include "platform/linux/linux_clock.h"

#include <functional>
#include <memory>

namespace zt::app {
class ProgramModel;
struct StartupState;
class WindowPlacement;
}

namespace zt::app::run {

class RunSurfaces {
public:
    struct Hooks {
        RunView::Hooks view;
        // Activation ends the start delays of the update check and the reminder.
        std::function<void()> stopStartDelays;
    };

    RunSurfaces(ProgramModel& model, StartupState& startup, QWidget& mainWindow, WindowPlacement& placement,
                Hooks hooks);
    ~RunSurfaces();

    engine::Scheduler& scheduler() { return *scheduler_; }
    RunView& view() { return *view_; }
    EngineTimers& timers() { return *timers_; }
    instances::InstanceService& instanceService() { return *instanceService_; }

    // The main window's close: false refuses it (a protected armed task asks
    // for the password instead).
    bool mayCloseMainWindow();

private:
    void connectWindows(RunView::Hooks& hooks);

    ProgramModel& model_;
    StartupState& startup_;
    platform::linux_impl::LinuxClock clock_;
    std::unique_ptr<RunView> view_;
    std::unique_ptr<EngineTimers> timers_;
    std::unique_ptr<engine::Scheduler> scheduler_;
    std::unique_ptr<instances::InstanceService> instanceService_;
};

}  // namespace zt::app::run
