/*
 * Plays the desktop for tests: many calls are written down as short text lines, and answers come
 * from values the test has set beforehand. Some fakes also keep a little state, so that windows
 * vanish when closed, the cursor stays where it was put and the player moves between idle, playing
 * and paused. Screen captures and input consent can be held back, with their callbacks waiting
 * until the test answers. The text lines are the output a test reads back, so a changed format
 * changes what it sees.
 */
#include "platform/fake/fakes.h"

#include <QCoreApplication>

namespace zt::fake {

namespace {
// Keeps the lines short: suspend(true, false, true) is recorded as "suspend 1 0 1".
QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
QString buttonName(platform::MouseButton b)
{
    switch (b) {
    case platform::MouseButton::Left: return QStringLiteral("left");
    case platform::MouseButton::Middle: return QStringLiteral("middle");
    case platform::MouseButton::Right: return QStringLiteral("right");
    }
    return {};
}
}  // namespace

bool FakePower::exitSession(std::uint32_t flags)
{
    record(QStringLiteral("exitSession %1").arg(flags));
    return result;
}

bool FakePower::suspend(bool hibernate, bool force, bool disableWake)
{
    record(QStringLiteral("suspend %1 %2 %3").arg(flag(hibernate), flag(force), flag(disableWake)));
    return result;
}

std::optional<platform::ProcessorTimes> FakeProcessorLoad::read()
{
    // A used-up queue reads as a failed reading, just like a nullopt that the test put into it.
    if (readings.empty())
        return std::nullopt;
    auto r = readings.front();
    readings.pop_front();
    return r;
}

std::optional<QStringList> FakeWindows::windowTitles()
{
    // The override affects only this list; findByTitle() and the close calls still work on
    // windows.
    if (titlesOverride)
        return titlesOverride;
    QStringList titles;
    for (const auto& w : windows)
        titles.append(w.title);
    return titles;
}

std::optional<platform::WindowId> FakeWindows::findByTitle(const QString& title)
{
    // Of several windows with the same title the first in the list wins.
    for (const auto& w : windows)
        if (w.title.compare(title, Qt::CaseInsensitive) == 0)
            return w.id;
    return std::nullopt;
}

bool FakeWindows::closePolitely(platform::WindowId window)
{
    record(QStringLiteral("closePolitely %1").arg(window));
    for (auto it = windows.begin(); it != windows.end(); ++it)
        if (it->id == window) {
            // Erasing makes the iterator unusable, so the loop must be left at once. The result
            // says that the window was found, not that it closed: one that ignores the request
            // stays in the list and still gives true.
            if (it->closesOnPoliteRequest)
                windows.erase(it);
            return true;
        }
    return false;
}

bool FakeWindows::closeAbruptly(platform::WindowId window)
{
    record(QStringLiteral("closeAbruptly %1").arg(window));
    for (auto it = windows.begin(); it != windows.end(); ++it)
        if (it->id == window) {
            if (it->closesOnAbruptRequest)
                windows.erase(it);
            return true;
        }
    return false;
}

bool FakeWindows::minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout)
{
    // The timeout is only written down, in milliseconds; nothing waits for it.
    record(QStringLiteral("minimizeFirstWindowOf %1 %2").arg(pid).arg(timeout.count()));
    return minimizeResult;
}

bool FakeProcesses::terminate(std::int64_t pid)
{
    record(QStringLiteral("terminate %1").arg(pid));
    return terminateResult;
}

void FakeInput::key(std::uint8_t vk, bool down, bool extended)
{
    // Key 17 pressed as an extended key reads "key 17 down ext"; without the flag the line ends
    // after "down".
    record(QStringLiteral("key %1 %2%3").arg(vk).arg(down ? QStringLiteral("down") : QStringLiteral("up"),
                                                 extended ? QStringLiteral(" ext") : QString()));
}

void FakeInput::mouseButton(platform::MouseButton button, bool down)
{
    record(QStringLiteral("mouse %1 %2").arg(buttonName(button), down ? QStringLiteral("down") : QStringLiteral("up")));
}

void FakeInput::setCursorPos(QPoint pos)
{
    cursor = pos;
    record(QStringLiteral("setCursorPos %1 %2").arg(pos.x()).arg(pos.y()));
}

std::optional<platform::ScreenImage> FakeScreen::capturePrimary()
{
    if (!available)
        return std::nullopt;
    // The image is built on the fake's own buffer, so the buffer must outlive its use. The 16 and
    // the 4 rows fit its 64 bytes; a buffer of another size needs other numbers here.
    return platform::ScreenImage{buffer.data(), 4, 4, 16, 4};
}

void FakeScreen::captureAsync(std::function<void(const platform::CaptureResult&)> done)
{
    if (!answersLater) {
        Screen::captureAsync(std::move(done));
        return;
    }
    waiting.push_back(std::move(done));
}

void FakeScreen::prepareCapture(std::function<void(platform::CaptureFailure)> done)
{
    ++prepared;
    if (!answersLater) {
        done(platform::CaptureFailure::None);
        return;
    }
    // Wrapped to take a whole result, so that permission requests and captures can share one queue
    // and keep their order. Only the failure is passed on.
    waiting.push_back([done = std::move(done)](const platform::CaptureResult& r) { done(r.failure); });
}

void FakeScreen::answer(platform::CaptureFailure failure)
{
    if (waiting.empty())
        return;
    // Taken out of the queue before it is called, so a callback that starts another capture adds
    // to a queue that no longer holds the current one.
    auto done = std::move(waiting.front());
    waiting.erase(waiting.begin());
    platform::CaptureResult result;
    result.failure = failure;
    if (failure == platform::CaptureFailure::None)
        result.image = capturePrimary();
    done(result);
}

void FakeInput::open(platform::InputDevice device, std::function<void(bool)> done)
{
    sessionCalls << (device == platform::InputDevice::Keyboard ? QStringLiteral("open keyboard")
                                                               : QStringLiteral("open pointer"));
    if (!asksConsent) {
        // Set before the callback runs, so that a callback asking sessionOpen() already gets true.
        open_ = true;
        done(true);
        return;
    }
    consentWaiting.push_back(std::move(done));
}

void FakeInput::close()
{
    sessionCalls << QStringLiteral("close");
}

void FakeInput::answerConsent(bool allowed)
{
    open_ = allowed;
    // The list is moved out first, because a callback may call open() again and would otherwise
    // add to the vector while the loop walks it. Such a new request waits for the next answer.
    auto waiting = std::move(consentWaiting);
    consentWaiting.clear();
    for (auto& done : waiting)
        done(allowed);
}

bool FakeImageWriter::writeJpeg(const platform::ScreenImage&, int quality, const QString& path, QString* error)
{
    record(QStringLiteral("jpeg %1 %2").arg(quality).arg(path));
    // The text is written only on failure and only if the caller gave somewhere to put it; after a
    // success the caller's string is untouched.
    if (!result && error)
        *error = errorText;
    return result;
}

bool FakeImageWriter::writeBmp(const platform::ScreenImage&, const QString& path, QString* error)
{
    record(QStringLiteral("bmp %1").arg(path));
    if (!result && error)
        *error = errorText;
    return result;
}

bool FakeScreenSaver::setActive(bool active)
{
    record(QStringLiteral("setActive %1").arg(flag(active)));
    return true;
}

platform::OpenOutcome FakeShell::open(const QString& file, const QString& parameters, const QString& workingFolder,
                                      platform::ShowMode show)
{
    const char* mode = show == platform::ShowMode::Normal ? "normal"
                       : show == platform::ShowMode::Hidden ? "hidden"
                                                             : "minimized";
    // All four texts go in with one arg() call, so a "%1" inside a path or parameter stays as it
    // is and is not replaced by a later argument.
    record(QStringLiteral("open [%1] [%2] [%3] %4").arg(file, parameters, workingFolder, QString::fromLatin1(mode)));
    // Success depends on result alone; failure is just the reason handed back when result is
    // false.
    return {result, result ? QString() : failure};
}

platform::OpenCheck FakeShell::check(const QString& file, const QString& workingFolder)
{
    record(QStringLiteral("check [%1] [%2]").arg(file, workingFolder));
    return checkResult;
}

bool FakeShell::openUrl(const QString& urlOrPath)
{
    record(QStringLiteral("openUrl %1").arg(urlOrPath));
    return result;
}

void FakeAudioPlayer::setFileName(const QString& path)
{
    fileName = path;
    record(QStringLiteral("setFileName %1").arg(path));
}

void FakeAudioPlayer::setLoop(bool value)
{
    loop = value;
    record(QStringLiteral("setLoop %1").arg(flag(value)));
}

void FakeAudioPlayer::selectInput(platform::AudioInput value)
{
    input = value;
    record(value == platform::AudioInput::Mp3 ? QStringLiteral("selectInput mp3") : QStringLiteral("selectInput wav"));
}

bool FakeAudioPlayer::run()
{
    record(QStringLiteral("run"));
    // A failed start leaves the state as it was, so a player that was idle still reports Idle.
    if (runResult)
        state = platform::PlayerStatus::Playing;
    return runResult;
}

void FakeAudioPlayer::pause()
{
    record(QStringLiteral("pause"));
    if (state == platform::PlayerStatus::Playing)
        state = platform::PlayerStatus::Paused;
}

void FakeAudioPlayer::resume()
{
    record(QStringLiteral("resume"));
    if (state == platform::PlayerStatus::Paused)
        state = platform::PlayerStatus::Playing;
}

void FakeAudioPlayer::stop(bool async)
{
    record(async ? QStringLiteral("stop async") : QStringLiteral("stop"));
    // Both kinds of stop are over at once, and the done handler is not called.
    state = platform::PlayerStatus::Idle;
}

bool FakeAudioPlayer::isValidMp3(const QString& path)
{
    record(QStringLiteral("isValidMp3 %1").arg(path));
    return validMp3;
}

void FakeAudioPlayer::finish()
{
    // Idle is set first, so a handler that asks for the status, or calls run() again, does not
    // find its new state overwritten afterwards.
    state = platform::PlayerStatus::Idle;
    if (done)
        done();
}

void FakeHttp::get(const QString& url, Done done)
{
    record(QStringLiteral("get %1").arg(url));
    auto it = pages.find(url);
    // Looked up now and not when the answer is delivered, so later changes to pages do not reach
    // this request. A page with an empty body still counts as an answer; only an unknown url gives
    // nullopt.
    std::optional<QByteArray> body = it == pages.end() ? std::nullopt : std::optional<QByteArray>(it->second);
    // Queued on the application object, so the test needs a QCoreApplication and must let its
    // event loop run before done is called.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [done = std::move(done), body = std::move(body)] { done(body); },
        Qt::QueuedConnection);
}

void FakeNotifications::show(const platform::NotificationContent& content)
{
    QStringList buttons;
    for (const auto& b : content.buttons)
        buttons << b.key + QLatin1Char('=') + b.label;
    // With two buttons a line reads "show Title | Text | a=Yes,b=No", followed by " | critical"
    // for a critical one.
    record(QStringLiteral("show %1 | %2 | %3%4")
               .arg(content.summary, content.body, buttons.join(QLatin1Char(',')),
                    content.critical ? QStringLiteral(" | critical") : QString()));
    shown = content;
}

void FakeNotifications::close()
{
    record(QStringLiteral("close"));
    shown.reset();
}

void FakeNotifications::click(const QString& key)
{
    // The key is not compared with the buttons shown, and the notification stays up until
    // something closes it.
    if (shown && events.buttonClicked)
        events.buttonClicked(key);
}

void FakeNotifications::dismiss()
{
    if (!shown)
        return;
    // Cleared before the event, so that a handler which shows a new notification does not lose it
    // again.
    shown.reset();
    if (events.closedOnDesktop)
        events.closedOnDesktop();
}

void FakeNotifications::refuse()
{
    shown.reset();
    // Unlike dismiss(), this reports even when nothing is shown.
    if (events.unavailable)
        events.unavailable();
}

}  // namespace zt::fake
