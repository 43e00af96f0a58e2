/*
 * Picks the platform services that suit the session and builds the editing model on them.
 * LinuxPlatform probes the session first, and idleTimeFor and windowsFor turn the mechanism names
 * it found into objects. ProgramModel then creates the editor, the histories and the scheme
 * library around that one editor, tells the editor what the computer can do, and loads the
 * autoload task last.
 */
#include "app/program_model.h"

#include "actions/placeholders.h"
#include "engine/task_validation.h"

#include <QDateTime>

namespace zt::app {

std::unique_ptr<platform::IdleTime> idleTimeFor(const platform::SessionCapabilities& session,
                                                platform::linux_impl::X11Connection& x11)
{
    using namespace platform::linux_impl;
    const QString& how = session.idleTime.mechanism;
    // The session type is tested before the mechanism name, so an X11 session reads the X server
    // whatever the probe wrote there. Outside X11 the name decides, and an unknown or empty one
    // ends in a reader that answers nullopt at each call.
    if (session.session == platform::SessionType::X11)
        return std::make_unique<X11IdleTime>(x11);
    if (how == QLatin1String("org.gnome.Mutter.IdleMonitor"))
        return std::make_unique<MutterIdleTime>();
    if (how == QLatin1String("ext-idle-notify-v1"))
        return std::make_unique<WaylandIdleTime>(WaylandIdleTime::Protocol::ExtIdleNotify);
    if (how == QLatin1String("org_kde_kwin_idle"))
        return std::make_unique<WaylandIdleTime>(WaylandIdleTime::Protocol::KdeIdle);
    // Never the X server's count in a Wayland session: it misses native input.
    struct Unreadable : platform::IdleTime {
        std::optional<std::uint32_t> idleSeconds() override { return std::nullopt; }
    };
    return std::make_unique<Unreadable>();
}

std::unique_ptr<platform::Windows> windowsFor(const platform::SessionCapabilities& session,
                                              platform::linux_impl::X11Windows& x11Windows)
{
    using namespace platform::linux_impl;
    // Forwards every call to the X11Windows the caller owns. The returned pointer can then own
    // this small adapter while x11Windows itself stays a member of LinuxPlatform, which has to
    // outlive it.
    struct OnX11 : platform::Windows {
        explicit OnX11(X11Windows& w) : w(w) {}
        std::optional<QStringList> windowTitles() override { return w.windowTitles(); }
        std::optional<platform::WindowId> findByTitle(const QString& t) override { return w.findByTitle(t); }
        bool closePolitely(platform::WindowId id) override { return w.closePolitely(id); }
        bool closeAbruptly(platform::WindowId id) override { return w.closeAbruptly(id); }
        bool minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout) override
        {
            return w.minimizeFirstWindowOf(pid, timeout);
        }
        X11Windows& w;
    };
    if (session.session == platform::SessionType::X11)
        return std::make_unique<OnX11>(x11Windows);
    if (session.windowList.mechanism == QLatin1String("org.kde.kwin.Scripting"))
        return std::make_unique<KWinScriptWindows>(x11Windows);
    if (session.windowList.mechanism == QLatin1String("zwlr-foreign-toplevel-management-v1"))
        return std::make_unique<WlrToplevelWindows>(x11Windows);
    return std::make_unique<UnlistedSessionWindows>(x11Windows);
}

LinuxPlatform::LinuxPlatform()
{
    // Members are initialised in the order the header declares them, so the probe's result is
    // ready here, as it was for the window list and the idle reader. Moving session below them
    // would hand them an unset value.
    if (session.session == platform::SessionType::Wayland)
        screenSaver.useWaylandMechanism(session.screenSaverInhibit.mechanism);
}

ProgramModel::ProgramModel(StartupState& startup, LinuxPlatform& platform, bool autoload)
    : startup_(startup)
    , platform_(platform)
    , monitors_(platform_.idle, platform_.processorLoad, platform_.network, platform_.windows, platform_.processes)
{
    task::EditorServices services;
    services.expandPlaceholders = [this](const QString& text) {
        return actions::ExpandPlaceholders(text, QDateTime::currentDateTime(), platform_.system);
    };
    services.windowTitles = [this] { return monitors_.windowTitles(); };
    services.processNames = [this] { return monitors_.processNames(); };
    services.adapterNames = [this] { return monitors_.adapterNames(); };
    // Reads editor_ when called, not now, while it is still null; nothing may call it before the
    // editor is assigned below. These closures also hold this, so the model must stay at its
    // address.
    services.validate = [this] { return engine::validateEditorTask(*editor_); };
    services.configFolder = startup_.folders.configFolder;
    // The editor starts in its default state: ShutDown at a clock time.
    editor_ = std::make_unique<task::TaskEditor>(startup_.catalogue, services);

    // The screenshot history follows the editor's mode from the first task loaded on.
    histories_ = std::make_unique<task::Histories>(*editor_, startup_.folders.configFolder);
    // Like the histories, the library works on the editor by reference. Both are declared after
    // editor_ and so are destroyed before it.
    schemes_ = std::make_unique<task::SchemeLibrary>(*editor_, startup_.catalogue, startup_.folders.schemaFolder,
                                                    services.validate);
    schemes_->ListSchemes();
    histories_->loadAll();

    // The power actions and session capabilities are set before the autoload, so a loaded task
    // meets an editor that already knows what this computer offers.
    const platform::PowerAvailability power = platform_.power.availability();
    editor_->setPowerActionsAvailable(power.shutdown, power.suspend, power.hibernate);
    editor_->RadioButton10Click();
    editor_->setSessionCapabilities(platform_.session);
    if (autoload)
        autoload_ = task::AutoloadTask(*editor_, startup_.folders.configFolder);
    editor_->setCpuDisplayRunning(true);
}

SessionDevices LinuxPlatform::devicesFor(const platform::SessionCapabilities& session)
{
    const QString screenshotPortal = QStringLiteral("org.freedesktop.portal.Screenshot");
    const QString remoteDesktopPortal = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
    // One portal name is enough to move both kinds of input: with the keyboard on the portal and
    // the pointer on something else, keys and clicks both go through portalInput. The capturer is
    // chosen separately, so portal capture can go with XTest input.
    const bool portalInputs = session.keyboardInput.mechanism == remoteDesktopPortal
                              || session.pointerInput.mechanism == remoteDesktopPortal;
    // The cast gives both branches the common base type, which the conditional needs. The result
    // refers to members of this object and must not outlive it.
    return SessionDevices{portalInputs ? static_cast<platform::Input&>(portalInput) : input,
                          session.screenCapture.mechanism == screenshotPortal ? portalCapturer : capturer};
}

}  // namespace zt::app
