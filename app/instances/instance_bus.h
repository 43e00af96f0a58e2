#pragma once
// The names under which a running instance of the program can be reached on
// the user's session bus, and what it answers. Only the user's own session
// bus carries them: the bus lets no other user connect.
#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace zt::app::instances {

// Each instance with a running task owns kServicePrefix followed by its
// process id: a name element may not start with a digit.
inline constexpr char kServicePrefix[] = "org.zentortimer.Instance.p";
inline constexpr char kObjectPath[] = "/org/zentortimer/Instance";
inline constexpr char kInterface[] = "org.zentortimer.Instance";

// Answers of Show, Abort and Pause.
inline constexpr char kAnswerDone[] = "ok";
inline constexpr char kAnswerPasswordRequired[] = "password required";
inline constexpr char kAnswerNoRun[] = "no running task";

QString serviceName(qint64 pid);
// The process id in a service name, or 0 when it is none of ours.
qint64 pidOfService(const QString& service);

// Window modes as the command line names them.
QString windowModeWord(int mode);
int windowModeFromWord(const QString& word);  // -1 when unknown

struct InstanceInfo {
    qint64 pid = 0;
    QString service;
    QString action;
    QString condition;
    QString headline;
    int remainingSeconds = 0;
    QDateTime end;  // invalid when the task has no end (stopwatch, screen saver)
    bool paused = false;
    QString windowMode;
    bool passwordProtected = false;
};

// Reads what org.freedesktop.DBus.Properties.GetAll answered.
InstanceInfo instanceFromProperties(const QString& service, const QVariantMap& properties);

}  // namespace zt::app::instances
