#pragma once
// The editor's panels: each is a Designer form of the same base name whose
// widgets carry the control names; the window binds them by name.
#include <QWidget>

namespace zt::app {

#define ZT_EDITOR_PANEL(Name)                       \
    class Name : public QWidget {                   \
    public:                                         \
        explicit Name(QWidget* parent = nullptr);   \
    };

// Action panels.
ZT_EDITOR_PANEL(ShutDownPanel)
ZT_EDITOR_PANEL(LogOffPanel)
ZT_EDITOR_PANEL(RestartPanel)
ZT_EDITOR_PANEL(TextPanel)
ZT_EDITOR_PANEL(SoundPanel)
ZT_EDITOR_PANEL(TextAndSoundPanel)
ZT_EDITOR_PANEL(ProgramPanel)
ZT_EDITOR_PANEL(CloseProgramPanel)
ZT_EDITOR_PANEL(ScreenSaverPanel)
ZT_EDITOR_PANEL(KeyPressPanel)
ZT_EDITOR_PANEL(StopwatchPanel)
ZT_EDITOR_PANEL(ScreenshotPanel)
ZT_EDITOR_PANEL(MousePanel)
// Condition panels.
ZT_EDITOR_PANEL(TimePanel)
ZT_EDITOR_PANEL(CpuPanel)
ZT_EDITOR_PANEL(WatchPanel)
ZT_EDITOR_PANEL(NetPanel)

#undef ZT_EDITOR_PANEL

}  // namespace zt::app
