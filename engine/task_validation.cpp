#include "engine/task_validation.h"

#include "engine/whole_number.h"

namespace zt::engine {

namespace {

using task::Action;
using task::Condition;
using task::Field;
using task::TimeUnit;

// Marks the field when the check failed; returns whether it passed.
bool require(Field& field, bool ok)
{
    if (!ok)
        field.invalid = true;
    return ok;
}

bool blank(const Field& f)
{
    return f.text.trimmed().isEmpty();
}

bool wholeInRange(const Field& f, int low, int high)
{
    const auto v = parseWholeNumber(f.text);
    return v && *v >= low && *v <= high;
}

}  // namespace

bool validateTaskFields(task::TaskRecord& t)
{
    bool ok = true;
    auto check = [&ok](Field& field, bool passed) { ok = require(field, passed) && ok; };

    switch (t.action) {
    case Action::ShowText:
        check(t.message, !blank(t.message));
        break;
    case Action::PlaySound:
        check(t.soundFile, !blank(t.soundFile));
        break;
    case Action::TextAndSound:
        if (blank(t.message) && blank(t.soundFile)) {
            check(t.message, false);
            check(t.soundFile, false);
        }
        break;
    case Action::RunProgram:
        check(t.program, !blank(t.program));
        break;
    case Action::CloseProgram:
        check(t.closeTarget, !t.closeTarget.text.isEmpty());
        break;
    case Action::Screenshot:
        check(t.screenshotPath, !t.screenshotPath.text.isEmpty());
        break;
    case Action::MouseClick:
        if (t.mouseFixedPoint.checked) {
            check(t.mouseX, wholeInRange(t.mouseX, 0, 3000));
            check(t.mouseY, wholeInRange(t.mouseY, 0, 3000));
        }
        break;
    default:
        break;
    }

    switch (t.condition) {
    case Condition::Cyclic:
        check(t.cyclicValue, !t.cyclicValue.text.isEmpty() && t.cyclicValue.text != QStringLiteral("0")
                                 && parseWholeNumber(t.cyclicValue.text).has_value());
        break;
    case Condition::AfterProgramEnds:
        check(t.watchedProgram, !t.watchedProgram.text.isEmpty());
        check(t.watchInterval, parseWholeNumber(t.watchInterval.text).has_value());
        break;
    case Condition::CpuUsage: {
        check(t.cpuThreshold, wholeInRange(t.cpuThreshold, 1, 100));
        bool windowOk = parseWholeNumber(t.cpuWindow.text).has_value();
        if (t.cpuWindowUnit == TimeUnit::Seconds)
            windowOk = wholeInRange(t.cpuWindow, 10, 9999);
        else if (t.cpuWindowUnit == TimeUnit::Minutes)
            windowOk = wholeInRange(t.cpuWindow, 1, 9999);
        check(t.cpuWindow, windowOk);
        break;
    }
    default:
        break;
    }

    if (t.passwordOn.checked)
        check(t.password, !t.password.text.isEmpty());

    const bool modeChosen = t.windowMode >= 0 && t.windowMode <= 3;
    if (!modeChosen) {
        t.windowModeInvalid = true;
        ok = false;
    }
    return ok;
}

}  // namespace zt::engine
