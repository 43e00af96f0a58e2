#pragma once
// This instance's running task on the session bus: read-only properties and
// Show, Abort and Pause, which do what the countdown window's own buttons do
// (a protected run puts its password prompt on screen and answers "password
// required"). The name is taken only while a task runs, so a program that
// only shows the editor never connects to the bus for it.
#include <QObject>
#include <QString>

namespace zt::engine {
class Scheduler;
}

namespace zt::app::instances {

class InstanceService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.zentortimer.Instance")
    Q_PROPERTY(QString Action READ action)
    Q_PROPERTY(QString Condition READ condition)
    Q_PROPERTY(QString Headline READ headline)
    Q_PROPERTY(int RemainingSeconds READ remainingSeconds)
    Q_PROPERTY(QString EndTime READ endTime)
    Q_PROPERTY(bool Paused READ paused)
    Q_PROPERTY(QString WindowMode READ windowMode)
    Q_PROPERTY(bool PasswordProtected READ passwordProtected)

public:
    explicit InstanceService(engine::Scheduler& scheduler);
    ~InstanceService() override;

    // Called after every change of the run: takes or gives up the name when
    // the run started or ended. The change itself waits for the event loop,
    // so a call of ours that ended the run is answered first.
    void runChanged();
    bool registered() const { return registered_; }

    QString action() const;
    QString condition() const;
    QString headline() const;
    int remainingSeconds() const;
    QString endTime() const;
    bool paused() const;
    QString windowMode() const;
    bool passwordProtected() const;

public Q_SLOTS:
    QString Show();
    QString Abort();
    QString Pause();

private:
    void apply();

    engine::Scheduler& scheduler_;
    bool registered_ = false;
    bool pending_ = false;
    // The bus could not be reached for this run.
    bool unreachable_ = false;
};

}  // namespace zt::app::instances
