#pragma once
// Saving a picture of the primary screen: the Screenshot action and the
// screenshot taken before another action.
#include "platform/jpeg.h"
#include "platform/screen.h"
#include "platform/system.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zt::storage {
class ConfigStore;
}

namespace zt::actions {

class ScreenCapturer {
public:
    ScreenCapturer(platform::Screen& screen, platform::ImageWriter& writer) : screen_(screen), writer_(writer) {}

    // Creates the missing folders of `path`, captures the primary screen and saves
    // it as JPEG (extension ".jpg", given quality) or BMP (extension ".bmp"),
    // overwriting an existing file. A path without a folder part, or a folder that
    // cannot be created, fails with an empty error text; a failed write leaves the
    // system's message in lastError().
    bool CaptureScreen(const QString& path, bool asJpeg, int quality);

    // The same for a screen that answers later: `done` gets the outcome once,
    // on this thread, possibly before the call returns (an X screen answers at
    // once). A picture the desktop refused or never sent is a failure with its
    // reason in `failure`, never an empty file.
    struct Result {
        bool success = false;
        platform::CaptureFailure failure = platform::CaptureFailure::None;
        QString errorText;
    };
    void CaptureScreenAsync(const QString& path, bool asJpeg, int quality, std::function<void(const Result&)> done);

    // Lets the screen ask for the desktop's permission ahead of the first shot.
    void prepare(std::function<void(platform::CaptureFailure)> done) { screen_.prepareCapture(std::move(done)); }

    // Empty after a success.
    const QString& lastError() const { return lastError_; }

private:
    bool save(const platform::ScreenImage& image, const QString& path, bool asJpeg, int quality, QString* error);

    platform::Screen& screen_;
    platform::ImageWriter& writer_;
    QString lastError_;
};

// "yyyy-MM-dd HH-mm-ss" with the year as a plain number.
QString screenshotTimeStamp(const QDateTime& time);

// The file the Screenshot action writes. `target` is the text of ComboBox7;
// placeholders are expanded with `now`, the stamp of folder mode comes from
// `lastTickTime`.
QString screenshotActionPath(const QString& target, bool oneFile, const QDateTime& now, const QDateTime& lastTickTime,
                             platform::SystemInfo& system);

struct ScreenshotOutcome {
    bool success = false;
    QString errorText;  // the capturer's error text; may be empty on failure
    QString path;       // the file written (or attempted)
    // Why the screen gave no picture; None when it did (even if saving failed).
    platform::CaptureFailure failure = platform::CaptureFailure::None;
};

using ScreenshotDone = std::function<void(const ScreenshotOutcome&)>;

// The Screenshot action: composes the name and captures as JPEG with `quality`.
// The scheduler colours the icons and the countdown window's time label by the outcome.
ScreenshotOutcome ScreenshotAction(ScreenCapturer& capturer, platform::SystemInfo& system, const QString& target,
                                   bool oneFile, int quality, const QDateTime& now, const QDateTime& lastTickTime);

// The same through CaptureScreenAsync.
void ScreenshotActionAsync(ScreenCapturer& capturer, platform::SystemInfo& system, const QString& target, bool oneFile,
                           int quality, const QDateTime& now, const QDateTime& lastTickTime, ScreenshotDone done);

// The name chosen in the one-file save dialog: kept when it ends in ".jpg" exactly,
// else its extension (even ".JPG") becomes ".jpg".
QString jpgNameFromSaveDialog(const QString& chosen);

// Where the screenshot before an action goes.
struct PreActionSettings {
    bool portable = false;
    QString mode;              // config "000001": "1" one file, anything else per shot
    QString configuredPath;    // config "000002": the file, or the folder
    QString screenshotFolder;  // data folder + "/Screenshot"
    QString programFolder;
};

// Reads "000001" and "000002" from the configuration store.
PreActionSettings preActionSettingsFrom(const storage::ConfigStore& config, bool portable,
                                        const QString& screenshotFolder, const QString& programFolder);

inline constexpr int kPreActionJpegQuality = 85;

// The file of the screenshot before an action; no placeholders are expanded.
QString preActionScreenshotPath(const PreActionSettings& settings, const QDateTime& lastTickTime);

// Always JPEG with quality 85. The action runs whatever the outcome.
ScreenshotOutcome PreActionScreenshot(ScreenCapturer& capturer, const PreActionSettings& settings,
                                      const QDateTime& lastTickTime);
void PreActionScreenshotAsync(ScreenCapturer& capturer, const PreActionSettings& settings,
                              const QDateTime& lastTickTime, ScreenshotDone done);

}  // namespace zt::actions
