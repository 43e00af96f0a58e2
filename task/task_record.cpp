/*
 * Translates actions and conditions to their task-file codes and back. Each enum has one table,
 * searched linearly in both directions by the two templates, so a changed row affects writing and
 * reading together.
 */
#include "task/task_record.h"

#include <array>
#include <utility>

namespace zt::task {

namespace {

// Rows are matched by value, not position. Raising kActionCount without adding a row leaves a
// zero-filled pair with a null code, which an empty code string would match as ShutDown.
constexpr std::array<std::pair<Action, const char*>, kActionCount> kActionCodes{{
    {Action::ShutDown, "1"},       {Action::LogOff, "2"},         {Action::Restart, "3"},
    {Action::Standby, "4"},        {Action::Hibernate, "5"},      {Action::LockComputer, "6"},
    {Action::ShowText, "10"},      {Action::PlaySound, "11"},     {Action::RunProgram, "12"},
    {Action::CloseProgram, "13"},  {Action::ScreensaverOff, "14"}, {Action::KeyPress, "15"},
    {Action::Stopwatch, "16"},     {Action::Screenshot, "17"},    {Action::MouseClick, "18"},
    {Action::TextAndSound, "19"},
}};

// Codes are text, not ordinals: "4" is IdleRepeating and "44" is AfterIdle, so neither may be
// matched by prefix.
constexpr std::array<std::pair<Condition, const char*>, kConditionCount> kConditionCodes{{
    {Condition::AtTime, "1"},        {Condition::AfterDelay, "2"},
    {Condition::Cyclic, "3"},        {Condition::IdleRepeating, "4"},
    {Condition::AfterIdle, "44"},    {Condition::CpuUsage, "5"},
    {Condition::AfterProgramEnds, "6"}, {Condition::NetUsage, "7"},
}};

template <typename E, std::size_t N>
QString codeOf(const std::array<std::pair<E, const char*>, N>& table, E value)
{
    for (const auto& [e, code] : table) {
        if (e == value)
            return QLatin1String(code);
    }
    // An enumerator without a row yields a null string.
    return {};
}

// Codes are compared exactly: task files written by the program never pad them.
template <typename E, std::size_t N>
bool valueOf(const std::array<std::pair<E, const char*>, N>& table, const QString& code, E* out)
{
    for (const auto& [e, c] : table) {
        if (code == QLatin1String(c)) {
            // A null out lets a caller just test whether a code is known.
            if (out)
                *out = e;
            return true;
        }
    }
    // On an unknown code *out keeps its earlier value, so check the result before using it.
    return false;
}

}  // namespace

QString actionCode(Action a) { return codeOf(kActionCodes, a); }
QString conditionCode(Condition c) { return codeOf(kConditionCodes, c); }
bool actionFromCode(const QString& code, Action* out) { return valueOf(kActionCodes, code, out); }
bool conditionFromCode(const QString& code, Condition* out) { return valueOf(kConditionCodes, code, out); }

}  // namespace zt::task
