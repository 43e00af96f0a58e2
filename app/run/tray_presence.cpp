#include "app/run/tray_presence.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QSystemTrayIcon>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace zt::app::run {

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
// Time for the toolkit to take in the events that came with the change.
constexpr int kSettleMs = 200;

// The toolkit's X plugin brings the XFixes library. Its two entry points are
// taken from there rather than linked, so that the program's start does not
// load it ahead of the plugin; without the plugin (another platform) there is
// no X connection to watch anyway.
struct XFixesCalls {
    xcb_extension_t* id = nullptr;
    decltype(&xcb_xfixes_select_selection_input) selectSelectionInput = nullptr;
};

std::optional<XFixesCalls> loadedXFixes()
{
    void* library = dlopen("libxcb-xfixes.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return std::nullopt;
    XFixesCalls calls;
    calls.id = static_cast<xcb_extension_t*>(dlsym(library, "xcb_xfixes_id"));
    calls.selectSelectionInput = reinterpret_cast<decltype(&xcb_xfixes_select_selection_input)>(
        dlsym(library, "xcb_xfixes_select_selection_input"));
    if (!calls.id || !calls.selectSelectionInput)
        return std::nullopt;
    return calls;
}

xcb_window_t rootOfScreen(xcb_connection_t* connection, int screen)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; it.rem > 0; xcb_screen_next(&it), ++i) {
        if (i == screen)
            return it.data->root;
    }
    return XCB_WINDOW_NONE;
}

}  // namespace

TrayPresence::TrayPresence(QObject* parent)
    : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] {
        known_.reset();
        Q_EMIT changed();
    });
    watching_ = watchX11();
    if (watching_)
        watchDBus();
}

TrayPresence::~TrayPresence()
{
    if (watching_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TrayPresence::available()
{
    if (!watching_)
        return QSystemTrayIcon::isSystemTrayAvailable();
    if (!known_)
        known_ = QSystemTrayIcon::isSystemTrayAvailable();
    return *known_;
}

bool TrayPresence::watchX11()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const std::optional<XFixesCalls> calls = loadedXFixes();
    if (!calls)
        return false;
    // The toolkit negotiated XFixes on this connection already (its clipboard
    // uses it), so this asks the server nothing.
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, calls->id);
    if (!xfixes || !xfixes->present)
        return false;
    // The tray of the screen the toolkit shows its windows on: the one
    // $DISPLAY names, as for the toolkit's own connection.
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    else
        screen = 0;
    const xcb_window_t root = rootOfScreen(connection, screen);
    if (root == XCB_WINDOW_NONE)
        return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    selection_ = atom->atom;
    std::free(atom);
    notifyEvent_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    QCoreApplication::instance()->installNativeEventFilter(this);
    calls->selectSelectionInput(connection, root, selection_,
                                XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                    | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                    | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(connection);
    return true;
}

void TrayPresence::watchDBus()
{
    // A desktop tray over D-Bus (StatusNotifierItem) is there while its
    // watcher runs and a host (the panel) has registered with it.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* watcher = new QDBusServiceWatcher(kWatcherService, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayPresence::forget);
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
        bus.connect(kWatcherService, kWatcherPath, kWatcherService, QLatin1String(signal), this, SLOT(forget()));
}

void TrayPresence::forget()
{
    if (!known_)
        return;
    // A tray that ends loses its selection before its window is destroyed,
    // and the toolkit forgets the tray only when it hears of the window: asked
    // at once, it would still name the tray that went.
    settle_.start();
}

bool TrayPresence::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != notifyEvent_)
        return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection == selection_)
        forget();
    // The toolkit's clipboard hears of every selection too; it leaves this one alone.
    return false;
}

}  // namespace zt::app::run
