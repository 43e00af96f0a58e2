#pragma once
// What the editor rules decide beside the task record: which action panel is
// up, where the shared message and sound controls sit, which condition inputs
// are on screen, which radio buttons may be used and which live displays run.
// The window binds its controls to this, by control name.
#include "task/task_record.h"

#include <QList>
#include <QString>
#include <array>

namespace zt::task {

// The action panels. Standby, Hibernate and LockComputer have none of their own.
enum class ActionPanel {
    None,
    p_akcja_wylacz_komputer,
    p_akcja_wyloguj,
    p_akcja_uruchom_ponownie,
    p_akcja_tekst,
    p_akcja_dzwiek,
    p_akcja_tekst_plus_dzwiek,
    p_akcja_program,
    p_akcja_zakoncz_app,
    p_akcja_wylacz_wygaszacz,
    p_akcja_keypress,
    p_akcja_stoper,
    p_akcja_screenshot,
    p_akcja_mysz,
};

// Condition inputs on screen. Which time picker is up is the `visible` flag of
// the pickers in the record.
struct ConditionInputs {
    bool panel_czasow = false;   // the time panel
    bool sel_ogodzinie = false;  // preset buttons of the time pickers
    bool sel_zaokreslony = false;
    bool sel_cyklicznie = false;
    bool sel_bezczynnosc = false;
    bool SpeedButton9 = false;   // reset the time
    bool SpeedButton16 = false;  // set the time to now
    bool SpeedButton27 = false;  // favourite times
    bool cpuPanel = false;       // CpuUsage settings with the live load
    bool watchPanel = false;     // AfterProgramEnds settings
    bool netPanel = false;       // NetUsage settings
};

// A field that activation or the scheme save refused, with the catalogue text
// that says what the field accepts.
struct Refusal {
    QString control;  // the refused control's name
    QString textId;
    bool operator==(const Refusal&) const = default;
};

struct EditorState {
    ActionPanel actionPanel = ActionPanel::None;
    // The message field ComboBox4 exists once and sits in one of two panels;
    // the sound controls (ComboBox2, CheckBox1, btn_sound_play, btn_sound_pause) likewise.
    ActionPanel messageHost = ActionPanel::p_akcja_tekst;
    ActionPanel soundHost = ActionPanel::p_akcja_dzwiek;

    // Enabled state of the radio buttons, indexed by Action / Condition.
    std::array<bool, kActionCount> actionEnabled{};
    std::array<bool, kConditionCount> conditionEnabled{};
    // Companions of the repeating conditions (edit_cyklicznie and dt_bezczynnosc
    // keep theirs in the record).
    bool sel_cyklicznieEnabled = true;
    bool txt1_cyklicznieEnabled = true;
    bool sel_bezczynnoscEnabled = true;

    ConditionInputs shown;

    bool Timer_cpu = false;      // live processor load under the CpuUsage settings
    bool timer_mouse = false;    // live cursor position in the mouse panel
    bool SpeedButton26Enabled = false;  // pick the click point

    // What the last refused activation or scheme save found, in the order of
    // the checks; the next edit clears it.
    QList<Refusal> refusals;

    // What the desktop session cannot do, whatever the rules above decide:
    // catalogue identifiers of the reason (empty: the session can), and of a
    // note about how it is done where it can.
    std::array<QString, kActionCount> actionSessionReason{};
    std::array<QString, kConditionCount> conditionSessionReason{};
    std::array<QString, kActionCount> actionSessionNote{};
    std::array<QString, kConditionCount> conditionSessionNote{};
    QString byTitleReason;            // RadioButton10, RadioButton22
    QString preActionScreenshotReason; // CheckBox4
    QString preActionScreenshotNote;
    QString cursorPositionReason;     // timer_mouse's live position and SpeedButton26

    bool isActionEnabled(Action a) const
    {
        return actionEnabled[static_cast<int>(a)] && actionSessionReason[static_cast<int>(a)].isEmpty();
    }
    bool isConditionEnabled(Condition c) const
    {
        return conditionEnabled[static_cast<int>(c)] && conditionSessionReason[static_cast<int>(c)].isEmpty();
    }
};

}  // namespace zt::task
