/*
 * Defines the constructors of the panels, each of which has its Designer form build the child
 * widgets inside the panel.
 */
#include "app/editor/panels.h"

#include "ui_shut_down_panel.h"
#include "ui_log_off_panel.h"
#include "ui_restart_panel.h"
#include "ui_text_panel.h"
#include "ui_sound_panel.h"
#include "ui_text_and_sound_panel.h"
#include "ui_program_panel.h"
#include "ui_close_program_panel.h"
#include "ui_screen_saver_panel.h"
#include "ui_key_press_panel.h"
#include "ui_stopwatch_panel.h"
#include "ui_screenshot_panel.h"
#include "ui_mouse_panel.h"
#include "ui_time_panel.h"
#include "ui_cpu_panel.h"
#include "ui_watch_panel.h"
#include "ui_net_panel.h"

namespace zt::app {

// The form object is a local that only holds pointers. The widgets belong to the panel, so they
// outlive it and are reached by object name afterwards.
#define ZT_EDITOR_PANEL_FORM(Name)             \
    Name::Name(QWidget* parent) : QWidget(parent) \
    {                                           \
        Ui::Name form;                          \
        form.setupUi(this);                     \
    }

// A new panel needs a line here, its ui_ header above and its declaration in panels.h, and the
// form's class must have the same name as the panel.
ZT_EDITOR_PANEL_FORM(ShutDownPanel)
ZT_EDITOR_PANEL_FORM(LogOffPanel)
ZT_EDITOR_PANEL_FORM(RestartPanel)
ZT_EDITOR_PANEL_FORM(TextPanel)
ZT_EDITOR_PANEL_FORM(SoundPanel)
ZT_EDITOR_PANEL_FORM(TextAndSoundPanel)
ZT_EDITOR_PANEL_FORM(ProgramPanel)
ZT_EDITOR_PANEL_FORM(CloseProgramPanel)
ZT_EDITOR_PANEL_FORM(ScreenSaverPanel)
ZT_EDITOR_PANEL_FORM(KeyPressPanel)
ZT_EDITOR_PANEL_FORM(StopwatchPanel)
ZT_EDITOR_PANEL_FORM(ScreenshotPanel)
ZT_EDITOR_PANEL_FORM(MousePanel)
ZT_EDITOR_PANEL_FORM(TimePanel)
ZT_EDITOR_PANEL_FORM(CpuPanel)
ZT_EDITOR_PANEL_FORM(WatchPanel)
ZT_EDITOR_PANEL_FORM(NetPanel)

}  // namespace zt::app
