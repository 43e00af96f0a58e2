/*
 * Works out which window reports an action, what texts it shows and which steps its finish button
 * runs. The text functions fill plain structures from the catalogue, starting from commonTexts.
 * ResultWindowFinish returns the steps as an ordered list and runs none of them itself, so the
 * order of the list is the behaviour.
 */
#include "actions/result_window.h"

#include "actions/paths.h"

namespace zt::actions {

std::optional<ResultWindowKind> resultWindowFor(task::Action action)
{
    switch (action) {
    case task::Action::ShowText:
    case task::Action::TextAndSound:
        return ResultWindowKind::Message;
    case task::Action::PlaySound:
        return ResultWindowKind::Sound;
    case task::Action::RunProgram:
        return ResultWindowKind::ProgramStarted;
    case task::Action::CloseProgram:
        return ResultWindowKind::ProgramClosed;
    default:
        return std::nullopt;
    }
}


namespace {

QString text(const i18n::Catalogue& catalogue, const char* id)
{
    return catalogue.text(QLatin1String(id));
}

// One flag picks the text and the styling together, so a failure text is red and bold and a
// success text is neither.
ResultLabel outcomeLabel(const i18n::Catalogue& catalogue, bool success, const char* successId, const char* failureId)
{
    ResultLabel label;
    label.text = text(catalogue, success ? successId : failureId);
    label.red = !success;
    label.bold = !success;
    return label;
}

ProgramResultTexts commonTexts(const i18n::Catalogue& catalogue, const QString& time)
{
    ProgramResultTexts texts;
    texts.label3 = time;
    texts.finishCaption = text(catalogue, "000803");
    texts.abortHint = text(catalogue, "000602");
    return texts;
}

}  // namespace

ProgramResultTexts programStartedTexts(const i18n::Catalogue& catalogue, const QString& program, const QString& time,
                                       bool started, const QString& reason)
{
    ProgramResultTexts texts = commonTexts(catalogue, time);
    texts.caption = QStringLiteral("(") + time + QStringLiteral(") ") + text(catalogue, started ? "000800" : "002101");
    texts.label1 = outcomeLabel(catalogue, started, "000801", "000802");
    texts.label2 = fileNamePart(program);
    // The reason goes on a second line below the file name; it is ignored when the program did
    // start.
    if (!started && !reason.isEmpty())
        texts.label2 += QLatin1Char('\n') + reason;
    return texts;
}

ProgramResultTexts programClosedTexts(const i18n::Catalogue& catalogue, const QString& target, const QString& time,
                                      bool closed)
{
    ProgramResultTexts texts = commonTexts(catalogue, time);
    // This caption does not depend on the outcome; only label1 tells success from failure.
    texts.caption = text(catalogue, "000804");
    texts.label1 = outcomeLabel(catalogue, closed, "000804", "000805");
    texts.label2 = target;
    return texts;
}

// Two conditions repeat by nature, four follow their own option and two fire once. The switch has
// no default, so a compiler that checks enum switches can point out a condition added later.
bool conditionRepeats(task::Condition condition, const RepeatOptions& repeat)
{
    using task::Condition;
    switch (condition) {
    case Condition::IdleRepeating:
    case Condition::Cyclic: return true;
    case Condition::AtTime: return repeat.dailyRepeat;
    case Condition::CpuUsage: return repeat.cpuRepeat;
    case Condition::AfterProgramEnds: return repeat.watchRepeat;
    case Condition::NetUsage: return repeat.netRepeat;
    case Condition::AfterDelay:
    case Condition::AfterIdle: return false;
    }
    return false;
}

// Three endings are tried in turn: quit, keep the task running, end the task. Quit wins over a
// continuing task, so a cyclic task also stops here when the end-after-run option is in force. For
// ProgramStarted with a continuing task the list is just EnableCountdown and HideResultWindow.
std::vector<FinishStep> ResultWindowFinish(ResultWindowKind kind, bool endAfterRunInForce, bool taskContinues)
{
    using S = FinishStep;
    const bool playsSound = kind == ResultWindowKind::Message || kind == ResultWindowKind::Sound;
    // These first steps are common to all three endings.
    std::vector<S> steps{S::EnableCountdown};
    if (playsSound)
        steps.push_back(S::StopActionPlayerAsync);

    if (endAfterRunInForce) {
        // Quit is the last step for each kind; the kinds differ in what is hidden or disarmed
        // before the cleanup.
        switch (kind) {
        case ResultWindowKind::Sound:
            steps.insert(steps.end(), {S::EndOfRunCleanup, S::Quit});
            break;
        case ResultWindowKind::Message:
            steps.insert(steps.end(), {S::Disarm, S::HideResultWindow, S::HideCountdown, S::EndOfRunCleanup, S::Quit});
            break;
        case ResultWindowKind::ProgramStarted:
        case ResultWindowKind::ProgramClosed:
            steps.insert(steps.end(),
                         {S::HideResultWindow, S::HideCountdown, S::HideMainWindow, S::EndOfRunCleanup, S::Quit});
            break;
        }
        return steps;
    }

    if (taskContinues) {
        steps.push_back(S::HideResultWindow);
        return steps;
    }

    // The main window is shown only after the cleanup, the disarming and the hiding of the other
    // windows, so the user gets it back with the task already over.
    steps.insert(steps.end(), {S::RestoreApplication, S::EndOfRunCleanup, S::Disarm, S::StopTriggerTimer,
                               S::EnableMainWindow, S::HidePasswordPrompt, S::HideCountdown,
                               S::RestoreApplicationTitle, S::RestoreTaskbarButton, S::HideTrayIcon,
                               S::HideResultWindow, S::ShowMainWindow});
    if (playsSound)
        steps.push_back(S::MainWindowNotTopmost);
    // These come last because they act on the main window just shown.
    steps.insert(steps.end(), {S::ActiveIcon, S::BringApplicationToFront});
    return steps;
}

std::vector<FinishStep> ResultWindowFinish(ResultWindowKind kind, bool endAfterRunInForce, task::Condition condition,
                                           const RepeatOptions& repeat)
{
    return ResultWindowFinish(kind, endAfterRunInForce, conditionRepeats(condition, repeat));
}

}  // namespace zt::actions
