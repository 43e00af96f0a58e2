#pragma once
// The task record: the state of every task control of the main window. The
// editor (TaskEditor) owns one and keeps it consistent; task files are written
// from it and read into it; the scheduler reads the live record when it fires.
// Each field names the control it stands for, so the window can bind to it.
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <utility>

namespace zt::task {

// Codes are the values of key "000001" in task files.
enum class Action {
    ShutDown,      // "1"  RadioButton1
    LogOff,        // "2"  RadioButton3
    Restart,       // "3"  RadioButton2
    Standby,       // "4"  RadioButton4
    Hibernate,     // "5"  RadioButton5
    LockComputer,  // "6"  RadioButton11
    ShowText,      // "10" RadioButton6
    PlaySound,     // "11" RadioButton7
    RunProgram,    // "12" RadioButton8
    CloseProgram,  // "13" RadioButton9
    ScreensaverOff,// "14" RadioButton17
    KeyPress,      // "15" RadioButton18
    Stopwatch,     // "16" RadioButton19
    Screenshot,    // "17" RadioButton20
    MouseClick,    // "18" RadioButton21
    TextAndSound,  // "19" RadioButton28
};
inline constexpr int kActionCount = 16;

// Codes are the values of key "000010".
enum class Condition {
    AtTime,            // "1"  rb_ogodzinie
    AfterDelay,        // "2"  rb_zaokreslony
    Cyclic,            // "3"  rb_cyklicznie
    IdleRepeating,     // "4"  rb_bezczynnosc
    AfterIdle,         // "44" rb_po_bezczynnosci
    CpuUsage,          // "5"  rb_cpu_uzycie
    AfterProgramEnds,  // "6"  rb_po_programie
    NetUsage,          // "7"  rb_net_usage
};
inline constexpr int kConditionCount = 8;

// A check box. Options hidden by the editor rules are in force only while
// they are both checked and visible ("set visible", whatever its panel shows).
struct Flag {
    bool checked = false;
    bool visible = true;
    bool enabled = true;
    bool inForce() const { return checked && visible; }
};

// An edit field, spin field or editable combo box.
struct Field {
    QString text;
    QString hint;
    bool invalid = false;  // shown in the highlight colour until edited
    bool enabled = true;
    bool visible = true;
    QStringList items;     // drop-down entries (combo boxes only)
    int selected = -1;     // selected entry, -1 none (combo boxes only)
};

// A field showing a start value (a helper rather than brace initialisation,
// which would have to spell out every member).
inline Field fieldWithText(QString text)
{
    Field f;
    f.text = std::move(text);
    return f;
}

// A time picker; only hours, minutes, seconds (and milliseconds) are used.
struct TimePicker {
    QTime time = QTime(0, 0, 0, 1);
    bool invalid = false;
    bool enabled = true;
    bool visible = true;
};

// Two or three radio buttons of one panel; None when no button is checked.
enum class CloseBy { None, Title, FileName };          // RadioButton10 / RadioButton12
enum class CpuCompare { None, Below, Above };         // RadioButton13 / RadioButton14
enum class TimeUnit { None, Seconds, Minutes };       // RadioButton15/16, RadioButton24/25
enum class WatchBy { None, Title, FileName };         // RadioButton22 / RadioButton23
enum class NetDirection { None, Download, Upload, Total };  // RadioButton26 / 27 / 31
enum class NetCompare { None, Below, Above };         // RadioButton32 / RadioButton33

enum class WindowMode { ShowCountdown = 0, MinimizeToTaskbar = 1, MinimizeToTray = 2, HideFromTaskbar = 3 };

struct TaskRecord {
    Action action = Action::ShutDown;
    Condition condition = Condition::AtTime;

    // Action parameters.
    Flag shutdownNoForce;          // CheckBox11
    Flag shutdownHiddenOption{false, false, true};  // CheckBox14, never shown
    Flag logoffNoForce;            // CheckBox13
    Flag restartNoForce;           // CheckBox15
    Field message;                 // ComboBox4 (ShowText, TextAndSound)
    Field soundFile;               // ComboBox2 (PlaySound, TextAndSound)
    Flag repeatSound;              // CheckBox1
    Field program;                 // ComboBox3
    Flag bringToFront;             // CheckBox7
    Field programParameters;       // Edit6
    CloseBy closeBy = CloseBy::Title;  // RadioButton10 / RadioButton12
    Field closeTarget;             // ComboBox6
    Flag closeGracefully;          // CheckBox16
    std::uint16_t hotKey = 0;      // HotKey1: bits 0-7 VK, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt
    Field stopwatchLabel;          // Edit3
    Flag stopwatchStartPaused;     // CheckBox9
    Field stopwatchHours = fieldWithText(QStringLiteral("0"));    // SpinEdit1
    Field stopwatchMinutes = fieldWithText(QStringLiteral("0"));  // SpinEdit2
    Field stopwatchSeconds = fieldWithText(QStringLiteral("0"));  // SpinEdit3
    Field screenshotPath;          // ComboBox7
    Flag screenshotOneFile;        // CheckBox10
    int screenshotQuality = 85;    // SpinEdit4
    int mouseButton = 0;           // ComboBox8 item: 0 left, 1 double, 2 middle, 3 right, -1 none
    Flag mouseFixedPoint;          // CheckBox12
    Field mouseX = fieldWithText(QStringLiteral("200"));  // Edit4
    Field mouseY = fieldWithText(QStringLiteral("200"));  // Edit5

    // Condition parameters.
    TimePicker atTime;             // dt_ogodzinie
    TimePicker delay;              // dt_zaokreslony
    TimePicker cyclicPeriod;       // dt_cyklicznie
    TimePicker idleRepeatTime;     // dt_bezczynnosc
    TimePicker afterIdleTime;      // dt_po_bezczynnosci
    Field cyclicValue = fieldWithText(QStringLiteral("5"));  // edit_cyklicznie (digits only)
    Flag dailyRepeat;              // CheckBox17
    CpuCompare cpuCompare = CpuCompare::Below;     // RadioButton13 / RadioButton14
    Field cpuThreshold = fieldWithText(QStringLiteral("5"));       // Edit1, per cent
    Field cpuWindow = fieldWithText(QStringLiteral("60"));         // Edit2
    TimeUnit cpuWindowUnit = TimeUnit::Seconds;    // RadioButton15 / RadioButton16
    Flag cpuRepeat;                // CheckBox6
    Field watchedProgram;          // ComboBox9
    WatchBy watchBy = WatchBy::Title;              // RadioButton22 / RadioButton23
    Field watchInterval = fieldWithText(QStringLiteral("5"));      // Edit7
    TimeUnit watchIntervalUnit = TimeUnit::Minutes;  // RadioButton24 / RadioButton25
    Flag watchRepeat;              // CheckBox18
    Field netAdapter;              // ComboBox10: item 0 all adapters, item k adapter k
    NetDirection netDirection = NetDirection::Download;  // RadioButton26 / 27 / 31
    NetCompare netCompare = NetCompare::Below;     // RadioButton32 / RadioButton33
    Field netRate = fieldWithText(QStringLiteral("50"));           // Edit10, KB/s
    Field netWindowMinutes = fieldWithText(QStringLiteral("5"));   // Edit9
    Flag netRepeat;                // CheckBox20

    // Extra options.
    Flag preActionScreenshot;      // CheckBox4
    Flag passwordOn;               // CheckBox5
    Field password;                // MaskEdit1, at most 10 characters
    int windowMode = 0;            // ComboBox5 item, -1 none
    bool windowModeInvalid = false;  // ComboBox5 shown in the highlight colour
    Flag hiddenOption{true, false, true};  // CheckBox2, never shown, checked at start
    Flag endAfterRun;              // CheckBox3
    Flag quiet;                    // CheckBox8
};

// The task-file code of an action or condition, and back.
QString actionCode(Action a);
QString conditionCode(Condition c);
bool actionFromCode(const QString& code, Action* out);
bool conditionFromCode(const QString& code, Condition* out);

// The monitor conditions have a repeat option of their own.
inline bool isMonitorCondition(Condition c)
{
    return c == Condition::CpuUsage || c == Condition::AfterProgramEnds || c == Condition::NetUsage;
}

}  // namespace zt::task
