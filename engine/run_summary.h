#pragma once
// A running task as another program sees it: fixed words for the action and
// the condition (they do not change with the language), and what the
// countdown window shows. Read by a second start of the program and by the
// command line.
#include "task/task_record.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zt::engine {

struct RunSummary {
    QString action;     // actionToken()
    QString condition;  // conditionToken()
    QString headline;   // the countdown window's headline
    std::int32_t remainingSeconds = 0;
    QDateTime end;      // when the action is due, as far as the countdown knows
    bool paused = false;
    int windowMode = 0;
    bool passwordProtected = false;
};

// What a request from outside the program came to.
enum class RemoteAnswer {
    Done,
    PasswordRequired,  // the password prompt is on screen; nothing happened yet
    NoRun,             // no task is running, or it cannot do that
};

QString actionToken(task::Action action);
std::optional<task::Action> actionFromToken(const QString& token);
QString conditionToken(task::Condition condition);
// The catalogue text naming the action in the countdown's title.
const char* actionCaptionId(task::Action action);

}  // namespace zt::engine
