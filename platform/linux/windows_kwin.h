#pragma once
// The windows of a KDE Plasma session, through a small script the program
// hands to KWin over D-Bus: KWin knows every window, native or Xwayland, and
// the script reports them back to the program on the session bus.
#include "platform/linux/x11_windows.h"
#include "platform/windows.h"

#include <QDBusConnection>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QVector>
#include <optional>

namespace zt::platform::linux_impl {

// Takes the scripts' answers on a thread of its own, so that waiting for one
// never runs the program's event loop (and its timers) re-entrantly.
class KWinScriptReceiver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.zentortools.ZentorTimer.Windows")
public:
    // From now on an answer to `token` is awaited; earlier ones are dropped.
    void expect(const QString& token);
    // The answer, once it came within `timeoutMs`.
    std::optional<QString> wait(int timeoutMs);

public Q_SLOTS:
    // Called by the script over D-Bus: the answer to request `token`, as JSON.
    Q_SCRIPTABLE void report(const QString& token, const QString& json);

private:
    QMutex mutex_;
    QSemaphore arrived_;
    QString token_;
    std::optional<QString> answer_;
};

class KWinScriptWindows : public Windows {
public:
    explicit KWinScriptWindows(X11Windows& x11, QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~KWinScriptWindows() override;

    std::optional<QStringList> windowTitles() override;
    std::optional<WindowId> findByTitle(const QString& title) override;
    bool closePolitely(WindowId window) override;
    // Ends the window's process, as KWin reports it.
    bool closeAbruptly(WindowId window) override;
    bool minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout) override;

private:
    struct Entry {
        QString id;     // KWin's id of the window
        QString title;
        qint64 pid = 0;
    };
    // Runs the script with `body` (which ends by reporting) and waits for its answer.
    std::optional<QString> runScript(const QString& body);
    std::optional<QVector<Entry>> list();

    X11Windows& x11_;
    QDBusConnection bus_;
    bool registered_ = false;
    QString objectPath_;
    int requests_ = 0;
    QThread thread_;
    KWinScriptReceiver* receiver_ = nullptr;  // lives in thread_
    // The windows of the last list, by position + 1 as WindowId.
    QVector<Entry> known_;
};

}  // namespace zt::platform::linux_impl
