#pragma once
// What the result windows show and what their finish button does. The windows
// themselves only display these values.
#include "i18n/catalogue.h"
#include "task/task_record.h"

#include <QString>
#include <optional>
#include <vector>

namespace zt::actions {

// A label of a result window: its text and hint, drawn in red and bold for a failure.
struct ResultLabel {
    QString text;
    QString hint;  // empty: the window leaves the hint unchanged
    bool red = false;
    bool bold = false;
};

// The texts of the program-started and program-closed windows. `label3` is the firing time.
struct ProgramResultTexts {
    QString caption;
    ResultLabel label1;
    QString label2;
    QString label3;
    QString finishCaption;  // SpeedButton2
    QString abortHint;      // SpeedButton1
};

// `time` is the firing time already formatted for window texts (12- or 24-hour).
// A start that failed says so in the caption and gives the system's `reason`
// under the program's name.
ProgramResultTexts programStartedTexts(const i18n::Catalogue& catalogue, const QString& program,
                                       const QString& time, bool started, const QString& reason = QString());
ProgramResultTexts programClosedTexts(const i18n::Catalogue& catalogue, const QString& target,
                                      const QString& time, bool closed);

enum class ResultWindowKind { Message, Sound, ProgramStarted, ProgramClosed };

// The window that reports a windowed action; none for the others.
std::optional<ResultWindowKind> resultWindowFor(task::Action action);


// The repeat options of the conditions, each passed as it is in force
// (CpuUsage's only while checked and shown).
struct RepeatOptions {
    bool dailyRepeat = false;   // CheckBox17, AtTime
    bool cpuRepeat = false;     // CheckBox6, CpuUsage
    bool watchRepeat = false;   // CheckBox18, AfterProgramEnds
    bool netRepeat = false;     // CheckBox20, NetUsage
};

// Whether a task with this condition stays armed after it has performed its action.
bool conditionRepeats(task::Condition condition, const RepeatOptions& repeat);

// One step of the finish button, in the order the window runs them.
enum class FinishStep {
    EnableCountdown,
    StopActionPlayerAsync,   // errors ignored
    Disarm,                  // armed := false
    HideResultWindow,
    HideCountdown,
    HideMainWindow,
    EndOfRunCleanup,
    Quit,
    RestoreApplication,      // out of the minimised state
    StopTriggerTimer,
    EnableMainWindow,
    HidePasswordPrompt,
    RestoreApplicationTitle,
    RestoreTaskbarButton,
    HideTrayIcon,
    ShowMainWindow,
    MainWindowNotTopmost,
    ActiveIcon,
    BringApplicationToFront,
};

// The finish button (SpeedButton2) of a result window: quit when the end-after-run
// option is in force, else hide the window of a continuing task, else end the task.
std::vector<FinishStep> ResultWindowFinish(ResultWindowKind kind, bool endAfterRunInForce, bool taskContinues);
std::vector<FinishStep> ResultWindowFinish(ResultWindowKind kind, bool endAfterRunInForce, task::Condition condition,
                                           const RepeatOptions& repeat);

}  // namespace zt::actions
