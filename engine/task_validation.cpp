/*
 * Decides whether a task's settings are usable, looking only at the fields its chosen action and
 * condition need, then at the password option and the window mode. Failures are written into the
 * record itself as invalid marks and, if a list is given, collected there in check order. The
 * editor variant runs the same pass on the editor's own record and hands the collected list over.
 */
#include "engine/task_validation.h"

#include "engine/whole_number.h"
#include "task/task_editor.h"

namespace zt::engine {

namespace {

using task::Action;
using task::Condition;
using task::Field;
using task::TimeUnit;


// Text made only of white space counts as blank, so "   " is refused wherever this is used.
bool blank(const Field& f)
{
    return f.text.trimmed().isEmpty();
}

bool wholeInRange(const Field& f, int low, int high)
{
    // Text that does not parse gives an empty result, which must be tested before the value is
    // read; both bounds are accepted.
    const auto v = parseWholeNumber(f.text);
    return v && *v >= low && *v <= high;
}

}  // namespace

bool validateTaskFields(task::TaskRecord& t, QList<task::Refusal>* refusals)
{
    bool ok = true;
    // The result turns false even without a list, so a caller that passes null still learns of the
    // failure.
    auto refuse = [&ok, refusals](const char* control, const char* textId) {
        ok = false;
        if (refusals)
            refusals->append({QLatin1String(control), QLatin1String(textId)});
    };
    // Marks the field and says what it accepts when the check failed.
    auto check = [&refuse](Field& field, bool passed, const char* control, const char* textId) {
        if (passed)
            return;
        // Marks are only ever set here: a field that passes now keeps a mark left by an earlier
        // pass unless the caller has cleared it.
        field.invalid = true;
        refuse(control, textId);
    };

    switch (t.action) {
    case Action::ShowText:
        check(t.message, !blank(t.message), "ComboBox4", "002150");
        break;
    case Action::PlaySound:
        check(t.soundFile, !blank(t.soundFile), "ComboBox2", "002151");
        break;
    case Action::TextAndSound:
        // One of the two is enough: a sound with a blank message passes. With both blank, both
        // fields are marked and share one text.
        if (blank(t.message) && blank(t.soundFile)) {
            check(t.message, false, "ComboBox4", "002152");
            check(t.soundFile, false, "ComboBox2", "002152");
        }
        break;
    case Action::RunProgram:
        check(t.program, !blank(t.program), "ComboBox3", "002153");
        break;
    case Action::CloseProgram:
        check(t.closeTarget, !t.closeTarget.text.isEmpty(), "ComboBox6", "002154");
        break;
    case Action::Screenshot:
        check(t.screenshotPath, !t.screenshotPath.text.isEmpty(), "ComboBox7", "002155");
        break;
    case Action::MouseClick:
        // Without a fixed point the cursor stays put and the coordinates go unused, so leftover
        // text in them must not block the task.
        if (t.mouseFixedPoint.checked) {
            check(t.mouseX, wholeInRange(t.mouseX, 0, 3000), "Edit4", "002156");
            check(t.mouseY, wholeInRange(t.mouseY, 0, 3000), "Edit5", "002156");
        }
        break;
    default:
        break;
    }

    switch (t.condition) {
    case Condition::Cyclic:
        check(t.cyclicValue, !t.cyclicValue.text.isEmpty() && t.cyclicValue.text != QStringLiteral("0")
                                 && parseWholeNumber(t.cyclicValue.text).has_value(),
              "edit_cyklicznie", "002157");
        break;
    case Condition::AfterProgramEnds:
        check(t.watchedProgram, !t.watchedProgram.text.isEmpty(), "ComboBox9", "002158");
        // The unit only selects the text shown; the check is the same for either.
        check(t.watchInterval, parseWholeNumber(t.watchInterval.text).has_value(), "Edit7",
              t.watchIntervalUnit == TimeUnit::Seconds ? "002159" : "002160");
        break;
    case Condition::CpuUsage: {
        check(t.cpuThreshold, wholeInRange(t.cpuThreshold, 1, 100), "Edit1", "002161");
        // This plain whole-number test stands only for a unit other than seconds or minutes. Those
        // two replace it with a range: a window of 5 fails in seconds, where 10 is the least, but
        // passes in minutes.
        bool windowOk = parseWholeNumber(t.cpuWindow.text).has_value();
        const char* accepted = "002164";
        if (t.cpuWindowUnit == TimeUnit::Seconds) {
            windowOk = wholeInRange(t.cpuWindow, 10, 9999);
            accepted = "002162";
        } else if (t.cpuWindowUnit == TimeUnit::Minutes) {
            windowOk = wholeInRange(t.cpuWindow, 1, 9999);
            accepted = "002163";
        }
        check(t.cpuWindow, windowOk, "Edit2", accepted);
        break;
    }
    default:
        break;
    }

    if (t.passwordOn.checked)
        check(t.password, !t.password.text.isEmpty(), "MaskEdit1", "002165");

    // The mode is a plain number, not a Field, so it bypasses check() and has its own invalid
    // flag.
    const bool modeChosen = t.windowMode >= 0 && t.windowMode <= 3;
    if (!modeChosen) {
        t.windowModeInvalid = true;
        refuse("ComboBox5", "002166");
    }
    return ok;
}

bool validateEditorTask(task::TaskEditor& editor)
{
    QList<task::Refusal> refusals;
    const bool ok = validateTaskFields(editor.record(), &refusals);
    // Reached on success too, then with an empty list.
    editor.refuse(std::move(refusals));
    return ok;
}

}  // namespace zt::engine
