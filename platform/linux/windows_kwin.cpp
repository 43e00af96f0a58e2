/*
 * Each question to KWin becomes a short script written to a temporary file, loaded and started
 * over D-Bus, and answered by a D-Bus call back into this program. The calling thread blocks in
 * runScript while the receiver's own thread takes the answer, and a token per request ties the two
 * together. findByTitle stores the list it searched, and both close methods look their WindowId up
 * in that stored list, so it has to be called before them.
 */
#include "platform/linux/windows_kwin.h"

#include <QDBusMessage>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>

#include <csignal>
#include <unistd.h>

namespace zt::platform::linux_impl {

namespace {

const QString kKWin = QStringLiteral("org.kde.KWin");
const QString kScripting = QStringLiteral("org.kde.kwin.Scripting");
// Applies to each D-Bus call and to the wait for the answer separately, so one request can block
// for longer than this in total.
constexpr int kAnswerTimeoutMs = 3000;

// A JavaScript string literal.
QString quoted(const QString& s)
{
    // JSON does the escaping: the text is wrapped in an array, and mid(1) and chopped(1) take the
    // brackets off again, so ["a\"b"] becomes "a\"b".
    return QString::fromUtf8(QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

}  // namespace

KWinScriptWindows::KWinScriptWindows(X11Windows& x11, QDBusConnection sessionBus)
    : x11_(x11), bus_(std::move(sessionBus)), objectPath_(QStringLiteral("/org/zentortools/ZentorTimer/Windows"))
{
}

KWinScriptWindows::~KWinScriptWindows()
{
    // The order matters: no new calls once the object is unregistered, then the thread is stopped,
    // and only then can the receiver that lived in it be deleted.
    if (registered_)
        bus_.unregisterObject(objectPath_);
    if (thread_.isRunning()) {
        thread_.quit();
        thread_.wait();
    }
    delete receiver_;
}

void KWinScriptReceiver::expect(const QString& token)
{
    QMutexLocker lock(&mutex_);
    token_ = token;
    answer_.reset();
    // An answer that came after its wait had run out leaves a permit behind; without draining it
    // the next wait would return at once with no answer.
    arrived_.tryAcquire(arrived_.available());
}

std::optional<QString> KWinScriptReceiver::wait(int timeoutMs)
{
    // The semaphore is waited for without the mutex, as report() needs the mutex to deliver the
    // answer.
    if (!arrived_.tryAcquire(1, timeoutMs))
        return std::nullopt;
    QMutexLocker lock(&mutex_);
    return answer_;
}

void KWinScriptReceiver::report(const QString& token, const QString& json)
{
    QMutexLocker lock(&mutex_);
    // Late answers to an earlier request and repeated answers to this one are dropped, so one
    // request releases at most one permit.
    if (token != token_ || answer_)
        return;
    answer_ = json;
    arrived_.release();
}

// Returns the JSON text the script reported, or nullopt when the bus, the temporary file, the
// loading or the answer failed.
std::optional<QString> KWinScriptWindows::runScript(const QString& body)
{
    if (!bus_.isConnected())
        return std::nullopt;
    // Set up once, on first use. The receiver moves to its thread before it is registered, so that
    // D-Bus calls to it are delivered there and not in the thread that waits.
    if (!receiver_) {
        receiver_ = new KWinScriptReceiver;
        receiver_->moveToThread(&thread_);
        thread_.setObjectName(QStringLiteral("kwin-script-answers"));
        thread_.start();
        registered_ = bus_.registerObject(objectPath_, receiver_, QDBusConnection::ExportScriptableSlots);
    }
    if (!registered_)
        return std::nullopt;

    // The counter makes the token unique within this process, and the pid in the plugin name keeps
    // two running instances apart.
    const QString token = QString::number(++requests_);
    const QString plugin = QStringLiteral("zentor-timer-%1-%2").arg(::getpid()).arg(token);
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/zentor-timer-XXXXXX.js"));
    if (!file.open())
        return std::nullopt;
    // `body` is appended after arg() has run, so a percent sign in it is not taken for a
    // placeholder.
    const QString script = QStringLiteral("function answer(value) {\n"
                                          "    callDBus(%1, %2, \"org.zentortools.ZentorTimer.Windows\", \"report\", %3,\n"
                                          "             JSON.stringify(value));\n"
                                          "}\n")
                               .arg(quoted(bus_.baseService()), quoted(objectPath_), quoted(token))
                           + body;
    file.write(script.toUtf8());
    // KWin opens the file by its name, so the text must have left our buffer before loadScript.
    // The file is deleted when this method returns.
    file.flush();

    const auto call = [this](const QString& path, const QString& iface, const QString& method, const QVariantList& args) {
        QDBusMessage m = QDBusMessage::createMethodCall(kKWin, path, iface, method);
        m.setArguments(args);
        // Without a running KWin the call should fail instead of having the bus start one.
        m.setAutoStartService(false);
        return bus_.call(m, QDBus::Block, kAnswerTimeoutMs);
    };
    const QDBusMessage loaded = call(QStringLiteral("/Scripting"), kScripting, QStringLiteral("loadScript"),
                                     {file.fileName(), plugin});
    if (loaded.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;

    // Must come before start: the script can answer before the start call has returned, and an
    // unexpected token would be dropped.
    receiver_->expect(token);
    call(QStringLiteral("/Scripting"), kScripting, QStringLiteral("start"), {});
    const std::optional<QString> answer = receiver_->wait(kAnswerTimeoutMs);
    // Unloaded whether or not an answer came, so scripts do not pile up in KWin.
    call(QStringLiteral("/Scripting"), kScripting, QStringLiteral("unloadScript"), {plugin});
    return answer;
}

std::optional<QVector<KWinScriptWindows::Entry>> KWinScriptWindows::list()
{
    // Top-level windows of the user: no dialogs of other windows, no panels
    // or tool windows, minimised ones included.
    const auto json = runScript(QStringLiteral(
        "var out = [];\n"
        "var clients = workspace.clientList();\n"
        "for (var i = 0; i < clients.length; ++i) {\n"
        "    var c = clients[i];\n"
        "    if (!c.normalWindow || c.transient || c.skipTaskbar)\n"
        "        continue;\n"
        "    out.push({id: String(c.internalId), title: String(c.caption), pid: c.pid});\n"
        "}\n"
        "answer(out);\n"));
    if (!json)
        return std::nullopt;
    QVector<Entry> entries;
    // Text that is no JSON array yields an empty list, not nullopt.
    for (const QJsonValue& v : QJsonDocument::fromJson(json->toUtf8()).array()) {
        const QJsonObject o = v.toObject();
        entries.append(Entry{o.value(QLatin1String("id")).toString(), o.value(QLatin1String("title")).toString(),
                             static_cast<qint64>(o.value(QLatin1String("pid")).toDouble())});
    }
    return entries;
}

std::optional<QStringList> KWinScriptWindows::windowTitles()
{
    const auto entries = list();
    if (!entries)
        return std::nullopt;
    QStringList titles;
    for (const Entry& e : *entries)
        titles.append(e.title);
    return titles;
}

std::optional<WindowId> KWinScriptWindows::findByTitle(const QString& title)
{
    const auto entries = list();
    if (!entries)
        return std::nullopt;
    // Replaces the stored list, so ids from an earlier search no longer hold. The first match at
    // index 2 is returned as id 3, which leaves 0 free to mean no window.
    known_ = *entries;
    for (int i = 0; i < known_.size(); ++i) {
        if (known_[i].title.compare(title, Qt::CaseInsensitive) == 0)
            return static_cast<WindowId>(i + 1);
    }
    return std::nullopt;
}

bool KWinScriptWindows::closePolitely(WindowId window)
{
    // Id 3 stands for known_[2]; 0 and ids past the end are refused.
    if (window == 0 || window > static_cast<WindowId>(known_.size()))
        return false;
    const auto json = runScript(QStringLiteral(
        "var id = %1, closed = false;\n"
        "var clients = workspace.clientList();\n"
        "for (var i = 0; i < clients.length; ++i) {\n"
        "    if (String(clients[i].internalId) === id) {\n"
        "        clients[i].closeWindow();\n"
        "        closed = true;\n"
        "    }\n"
        "}\n"
        "answer(closed);\n").arg(quoted(known_[static_cast<int>(window - 1)].id)));
    // True means that the window was still there and was asked to close; the program behind it may
    // yet keep it open.
    return json && json->trimmed() == QLatin1String("true");
}

bool KWinScriptWindows::closeAbruptly(WindowId window)
{
    if (window == 0 || window > static_cast<WindowId>(known_.size()))
        return false;
    const qint64 pid = known_[static_cast<int>(window - 1)].pid;
    // For kill, 0 and negative numbers address whole groups of processes, and 1 is the init
    // process. A pid missing from KWin's answer is read as 0 and stops here too, as does this
    // program's own.
    if (pid <= 1 || pid == ::getpid())
        return false;
    return ::kill(static_cast<pid_t>(pid), SIGKILL) == 0;
}

bool KWinScriptWindows::minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout)
{
    return x11_.minimizeFirstWindowOf(pid, timeout);
}

}  // namespace zt::platform::linux_impl
