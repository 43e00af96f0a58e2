#pragma once
// Finding the program's windows on a test X server by their titles.
#include <QString>

// Xlib's own names, declared as Xlib does, so that including this header
// does not bring Xlib's macros in ahead of Qt's headers.
typedef struct _XDisplay Display;
typedef unsigned long Window;

namespace zt::test {

// A UTF-8 text property of the window (e.g. "_NET_WM_ICON_NAME"); empty when
// it has none or is gone.
QString utf8Property(Display* dpy, Window w, const char* name);

// The window's _NET_WM_NAME.
QString windowTitle(Display* dpy, Window w);

// A viewable child of the root with this title (no window manager), or 0.
Window viewableTopLevelTitled(Display* dpy, const QString& title);

// A viewable client the window manager lists in _NET_CLIENT_LIST with this title, or 0.
Window managedClientTitled(Display* dpy, const QString& title);

}  // namespace zt::test
