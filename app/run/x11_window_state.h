#pragma once
// Window states the toolkit does not offer on X11: leaving the taskbar and
// the pager (EWMH _NET_WM_STATE_SKIP_TASKBAR / _SKIP_PAGER). Without an X11
// connection (another platform plugin) the calls do nothing.
class QString;
class QWidget;

namespace zt::app::run {

// Before the window is mapped the state goes into its property, which the
// window manager reads when it maps it; a mapped window asks the window
// manager by the EWMH client message.
void setSkipTaskbar(QWidget& window, bool skip);

// The name a taskbar shows for the window while it is minimised
// (_NET_WM_ICON_NAME): the running title of the task.
void setIconName(QWidget& window, const QString& name);

// Tells the window manager that the window's next map comes from no user
// action (_NET_WM_USER_TIME 0), so it is not given the focus.
void clearUserTime(QWidget& window);

// Keeps the window above others without recreating it (setWindowFlags on a
// visible widget would hide it).
void setStayOnTop(QWidget& window, bool on);

}  // namespace zt::app::run
