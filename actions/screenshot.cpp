/*
 * Builds the target path of a screenshot, captures the screen and writes the picture as JPEG or
 * BMP. Path functions turn a task target or the pre-action settings into a file path;
 * ScreenCapturer then creates the folder, captures and saves. Each of the two kinds of screenshot
 * has a blocking form, which reads the error text back from the capturer, and a callback form,
 * which gets everything in the result.
 */
#include "actions/screenshot.h"

#include "actions/paths.h"
#include "actions/placeholders.h"
#include "storage/config_store.h"

#include <QDir>

namespace zt::actions {

bool ScreenCapturer::CaptureScreen(const QString& path, bool asJpeg, int quality)
{
    // Clearing first keeps the text of an earlier failure from being reported when this call
    // returns early.
    lastError_.clear();

    // A bare file name has no folder to make and is refused, as is a folder that
    // cannot be created; neither leaves an error text.
    const QString folder = folderPartWithSeparator(path);
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;

    const auto image = screen_.capturePrimary();
    if (!image) {
        lastError_ = QStringLiteral("The screen could not be read.");
        return false;
    }

    return save(*image, path, asJpeg, quality, &lastError_);
}

// The extension always follows the format, so the written file can differ from the path asked for:
// "a/b.png" saved as JPEG becomes "a/b.jpg".
bool ScreenCapturer::save(const platform::ScreenImage& image, const QString& path, bool asJpeg, int quality,
                          QString* error)
{
    return asJpeg ? writer_.writeJpeg(image, quality, withExtension(path, QStringLiteral(".jpg")), error)
                  : writer_.writeBmp(image, withExtension(path, QStringLiteral(".bmp")), error);
}

void ScreenCapturer::CaptureScreenAsync(const QString& path, bool asJpeg, int quality,
                                        std::function<void(const Result&)> done)
{
    const QString folder = folderPartWithSeparator(path);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        // A refused folder is reported at once, before this function returns, so a caller must be
        // ready for done to run inside the call.
        done(Result{});
        return;
    }
    // The callback uses this object to save, so the capturer must stay alive until it has run. The
    // path and settings are copied because the caller's references may be gone by then.
    screen_.captureAsync([this, path, asJpeg, quality, done = std::move(done)](const platform::CaptureResult& shot) {
        Result result;
        if (!shot.image) {
            // A shot without an image but also without a cause is turned into Unreadable, so a
            // missing picture never looks like no failure.
            result.failure =
                shot.failure == platform::CaptureFailure::None ? platform::CaptureFailure::Unreadable : shot.failure;
            result.errorText = shot.detail;
        } else {
            result.success = save(*shot.image, path, asJpeg, quality, &result.errorText);
            // Any text the writer left behind is dropped on success, so a text here goes with a
            // failure.
            if (result.success)
                result.errorText.clear();
        }
        done(result);
    });
}

// Gives for example "2024-03-05 07-08-09". Hyphens stand in for the colons of the time, which
// Windows does not allow in file names; the padding makes the names sort by time.
QString screenshotTimeStamp(const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    auto two = [](int value) { return QString::number(value).rightJustified(2, QLatin1Char('0')); };
    return QString::number(date.year()) + QLatin1Char('-') + two(date.month()) + QLatin1Char('-') + two(date.day())
           + QLatin1Char(' ') + two(clock.hour()) + QLatin1Char('-') + two(clock.minute()) + QLatin1Char('-')
           + two(clock.second());
}

namespace {

// Lets "shots" and "shots/" lead to the same file path, without a doubled separator. Only one
// separator is removed.
QString withoutTrailingSeparator(QString folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString stampedFileIn(const QString& folder, const QDateTime& time)
{
    return withoutTrailingSeparator(folder) + QLatin1Char('/') + screenshotTimeStamp(time) + QStringLiteral(".jpg");
}

}  // namespace

// In one-file mode "pics/%d.png" on the 5th becomes "pics/05.jpg". In folder mode the expanded
// target is a folder. Two times are involved: now fills the placeholders, while lastTickTime names
// the file.
QString screenshotActionPath(const QString& target, bool oneFile, const QDateTime& now, const QDateTime& lastTickTime,
                             platform::SystemInfo& system)
{
    const QString expanded = ExpandPlaceholders(target, now, system);
    if (oneFile)
        return withExtension(expanded, QStringLiteral(".jpg"));
    return stampedFileIn(expanded, lastTickTime);
}

ScreenshotOutcome ScreenshotAction(ScreenCapturer& capturer, platform::SystemInfo& system, const QString& target,
                                   bool oneFile, int quality, const QDateTime& now, const QDateTime& lastTickTime)
{
    ScreenshotOutcome outcome;
    // This path already ends in ".jpg", so saving leaves it unchanged and the outcome names the
    // file really written.
    outcome.path = screenshotActionPath(target, oneFile, now, lastTickTime, system);
    outcome.success = capturer.CaptureScreen(outcome.path, true, quality);
    // The capturer keeps one error text, so it has to be read before the next capture clears it.
    outcome.errorText = capturer.lastError();
    return outcome;
}

namespace {

// Adapts the capturer's result to a ScreenshotOutcome. The path is copied into the callback
// because the result does not carry it.
void captureInto(ScreenCapturer& capturer, const QString& path, int quality, ScreenshotDone done)
{
    capturer.CaptureScreenAsync(path, true, quality, [path, done = std::move(done)](const ScreenCapturer::Result& r) {
        ScreenshotOutcome outcome;
        outcome.path = path;
        outcome.success = r.success;
        outcome.errorText = r.errorText;
        outcome.failure = r.failure;
        done(outcome);
    });
}

}  // namespace

void ScreenshotActionAsync(ScreenCapturer& capturer, platform::SystemInfo& system, const QString& target, bool oneFile,
                           int quality, const QDateTime& now, const QDateTime& lastTickTime, ScreenshotDone done)
{
    // The path is fixed now, so a slow capture does not change the time in the name.
    captureInto(capturer, screenshotActionPath(target, oneFile, now, lastTickTime, system), quality, std::move(done));
}

QString jpgNameFromSaveDialog(const QString& chosen)
{
    // The test is case-sensitive: "A.JPG" falls through and becomes "A.jpg".
    if (chosen.endsWith(QLatin1String(".jpg")))
        return chosen;
    return withExtension(chosen, QStringLiteral(".jpg"));
}

PreActionSettings preActionSettingsFrom(const storage::ConfigStore& config, bool portable,
                                        const QString& screenshotFolder, const QString& programFolder)
{
    PreActionSettings settings;
    settings.portable = portable;
    settings.mode = config.value(QStringLiteral("000001"));
    settings.configuredPath = config.value(QStringLiteral("000002"));
    settings.screenshotFolder = screenshotFolder;
    settings.programFolder = programFolder;
    return settings;
}

// Portable mode ignores the configured path and stays in the screenshot folder. Otherwise the
// configured path is a file in mode "1" and a folder in any other mode. Placeholders are not
// expanded here, unlike in screenshotActionPath.
QString preActionScreenshotPath(const PreActionSettings& settings, const QDateTime& lastTickTime)
{
    const bool oneFile = settings.mode == QLatin1String("1");
    if (settings.portable) {
        if (oneFile)
            return withoutTrailingSeparator(settings.screenshotFolder) + QStringLiteral("/Image1.jpg");
        return stampedFileIn(settings.screenshotFolder, lastTickTime);
    }
    if (oneFile)
        return withExtension(settings.configuredPath, QStringLiteral(".jpg"));
    // With no configured folder the pictures go to "Screenshot" below the program folder, which
    // the capturer creates when needed.
    const QString folder = settings.configuredPath.isEmpty()
                               ? withoutTrailingSeparator(settings.programFolder) + QStringLiteral("/Screenshot")
                               : settings.configuredPath;
    return stampedFileIn(folder, lastTickTime);
}

ScreenshotOutcome PreActionScreenshot(ScreenCapturer& capturer, const PreActionSettings& settings,
                                      const QDateTime& lastTickTime)
{
    ScreenshotOutcome outcome;
    outcome.path = preActionScreenshotPath(settings, lastTickTime);
    // The quality is a fixed constant here, not a setting of the task.
    outcome.success = capturer.CaptureScreen(outcome.path, true, kPreActionJpegQuality);
    outcome.errorText = capturer.lastError();
    return outcome;
}

void PreActionScreenshotAsync(ScreenCapturer& capturer, const PreActionSettings& settings,
                              const QDateTime& lastTickTime, ScreenshotDone done)
{
    captureInto(capturer, preActionScreenshotPath(settings, lastTickTime), kPreActionJpegQuality, std::move(done));
}

}  // namespace zt::actions
