/*
 * Settles Qt's platform through the environment and then opens and closes a trial connection to
 * the display, so it has to run before the application object is built, which reads
 * QT_QPA_PLATFORM.
 */
#include "app/display_session.h"

#include <QByteArray>
#include <xcb/xcb.h>

namespace zt::app {

std::optional<QString> prepareDisplaySession()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb"))
        return std::nullopt;

    const QString advice = QStringLiteral(
        "Zentor Timer is an X11 program: on a Wayland session it needs XWayland;\n"
        "otherwise start it from an X11 session.");
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty())
        return QStringLiteral("Zentor Timer cannot start: no X11 display is available (DISPLAY is not set).\n") + advice;
    // A bare connection: Xlib's would add its own round trips to every start.
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    // xcb_connect() returns a connection object even on failure, so the error has to be asked for,
    // and the object released, in both cases.
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!opened)
        return QStringLiteral("Zentor Timer cannot start: the X11 display \"%1\" cannot be opened.\n")
                   .arg(QString::fromLocal8Bit(name))
               + advice;
    return std::nullopt;
}

}  // namespace zt::app
