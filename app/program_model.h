#pragma once
// Everything the main window owns for the whole run, without the widgets: the
// platform services, the monitors, the task editor with its scheme list and
// histories, and the autoload choice. Creating it runs the start-up steps that
// follow the configuration and the catalogue.
#include "app/startup.h"
#include "engine/monitors/system_monitors.h"
#include "actions/screenshot.h"
#include "platform/linux/audio_sdl_player.h"
#include "platform/linux/idle_wayland.h"
#include "platform/linux/idle_x11.h"
#include "platform/linux/image_file_writer.h"
#include "platform/linux/input_xtest.h"
#include "platform/linux/network_proc.h"
#include "platform/linux/notifications_dbus.h"
#include "platform/linux/portal_input.h"
#include "platform/linux/portal_screen.h"
#include "platform/linux/power_linux.h"
#include "platform/linux/process_list_proc.h"
#include "platform/linux/processor_load_proc.h"
#include "platform/linux/screen_x11.h"
#include "platform/linux/screensaver_linux.h"
#include "platform/linux/session_probe.h"
#include "platform/linux/shell_linux.h"
#include "platform/linux/system_linux.h"
#include "platform/linux/x11_connection.h"
#include "platform/linux/windows_kwin.h"
#include "platform/linux/windows_session.h"
#include "platform/linux/windows_wlr.h"
#include "platform/linux/x11_windows.h"
#include "platform/session_capabilities.h"
#include "task/autoload.h"
#include "task/history.h"
#include "task/scheme_library.h"
#include "task/task_editor.h"

#include <memory>

namespace zt::app {

// The idle reader and the window list this session offers (see the probe).
std::unique_ptr<platform::IdleTime> idleTimeFor(const platform::SessionCapabilities& session,
                                                platform::linux_impl::X11Connection& x11);
std::unique_ptr<platform::Windows> windowsFor(const platform::SessionCapabilities& session,
                                              platform::linux_impl::X11Windows& x11Windows);
// Where the actions capture the screen and send keys and clicks.
struct SessionDevices {
    platform::Input& input;
    actions::ScreenCapturer& capturer;
};

// The machine, as the models reach it on Linux.
struct LinuxPlatform {
    LinuxPlatform();

    platform::linux_impl::LinuxSystemInfo system;
    // Decided before any of the paths below is chosen; read by the editor and by activation.
    platform::SessionCapabilities session = platform::linux_impl::probeSession();
    platform::linux_impl::X11Connection x11;
    platform::linux_impl::X11Windows x11Windows{x11};
    std::unique_ptr<platform::Windows> windowsImpl = windowsFor(session, x11Windows);
    platform::Windows& windows = *windowsImpl;
    std::unique_ptr<platform::IdleTime> idleImpl = idleTimeFor(session, x11);
    platform::IdleTime& idle = *idleImpl;
    platform::linux_impl::ProcStatProcessorLoad processorLoad;
    platform::linux_impl::ProcNetDevNetwork network;
    platform::linux_impl::ProcProcesses processes;
    platform::linux_impl::LinuxPower power;
    platform::linux_impl::LinuxShell shell{&windows};
    platform::linux_impl::XTestInput input;
    platform::linux_impl::LinuxScreenSaver screenSaver;
    platform::linux_impl::X11Screen screen;
    platform::linux_impl::FileImageWriter imageWriter;
    actions::ScreenCapturer capturer{screen, imageWriter};
    // The action's player and the editor's preview share the one mixer.
    std::shared_ptr<platform::linux_impl::SdlMixerSession> mixer = std::make_shared<platform::linux_impl::SdlMixerSession>();
    platform::linux_impl::SdlAudioPlayer actionPlayer{mixer};
    platform::linux_impl::SdlAudioPlayer previewPlayer{mixer};
    // The warning before a power action; touches the session bus on first use only.
    platform::linux_impl::DbusNotifications notifications;
    // In a Wayland session X reads a black screen and its input reaches no
    // native window: the desktop portals stand in. Neither touches the bus
    // before its first use.
    platform::linux_impl::PortalScreen portalScreen;
    platform::linux_impl::PortalInput portalInput;
    actions::ScreenCapturer portalCapturer{portalScreen, imageWriter};

    // X or the portals, as the session probe found the session.
    SessionDevices devicesFor(const platform::SessionCapabilities& session);
};

class ProgramModel {
public:
    // Runs start-up from the scheme list to the twelve-hour clock flag.
    // `autoload` false leaves the editor in its start state (a task given on
    // the command line is composed from there).
    ProgramModel(StartupState& startup, LinuxPlatform& platform, bool autoload = true);

    LinuxPlatform& platform() { return platform_; }
    engine::SystemMonitors& monitors() { return monitors_; }
    task::TaskEditor& editor() { return *editor_; }
    task::SchemeLibrary& schemes() { return *schemes_; }
    task::Histories& histories() { return *histories_; }
    const task::AutoloadChoice& autoload() const { return autoload_.menu; }
    // The options menu changed the check marks.
    void setAutoload(const task::AutoloadChoice& choice) { autoload_.menu = choice; }
    // A task file that stopped part-way at start-up, for the window to report.
    const task::TaskFileResult& autoloadReport() const { return autoload_.report; }

private:
    StartupState& startup_;
    LinuxPlatform& platform_;
    engine::SystemMonitors monitors_;
    std::unique_ptr<task::TaskEditor> editor_;
    std::unique_ptr<task::Histories> histories_;
    std::unique_ptr<task::SchemeLibrary> schemes_;
    task::AutoloadOutcome autoload_;
};

}  // namespace zt::app
