/*
 * Checks how screenshot paths are built and how a capture reaches the image writer. Screen and
 * writer are fakes, but the folders are real ones inside a temporary directory, so folder creation
 * and its failure are exercised on disk. The path functions turn a target, a mode and a time into
 * a file name; ScreenshotAction and PreActionScreenshot pass such a name to a ScreenCapturer,
 * which hands it to the writer. The writer's recorded calls show the final path, format and
 * quality, and lastError carries the reason for a failure.
 */
#include "actions/screenshot.h"
#include "platform/fake/fakes.h"
#include "storage/config_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "qt_printers.h"

namespace zt::actions {
namespace {

// Month, day, hour, minute and second are all single digits, so a missing leading zero shows up in
// the expected 2010-03-07 09-05-03.
const QDateTime kShotTime(QDate(2010, 3, 7), QTime(9, 5, 3));

class CaptureTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    fake::FakeScreen screen;
    fake::FakeImageWriter writer;
    // The capturer works on the two fakes above, not on copies: tests change writer.result or
    // screen.available later and see the effect. Both must therefore be declared before it.
    ScreenCapturer capturer{screen, writer};
    QString path(const QString& relative) { return dir.path() + QLatin1Char('/') + relative; }
};

TEST_F(CaptureTest, CreatesMissingFoldersAndWritesWithTheFormatsExtension)
{
    // The flag selects JPEG or BMP and decides the extension, whatever the given name says:
    // shot.png is written as shot.jpg, and shot with the flag off as shot.bmp. Qualities 1 and 100
    // reach the writer unchanged; the BMP call records none.
    EXPECT_TRUE(capturer.CaptureScreen(path(QStringLiteral("a/b/shot.png")), true, 1));
    EXPECT_TRUE(QDir(path(QStringLiteral("a/b"))).exists());
    EXPECT_TRUE(capturer.CaptureScreen(path(QStringLiteral("a/b/shot.png")), true, 100));
    EXPECT_TRUE(capturer.CaptureScreen(path(QStringLiteral("c/shot")), false, 85));
    EXPECT_EQ(writer.calls, (QStringList{QStringLiteral("jpeg 1 ") + path(QStringLiteral("a/b/shot.jpg")),
                                         QStringLiteral("jpeg 100 ") + path(QStringLiteral("a/b/shot.jpg")),
                                         QStringLiteral("bmp ") + path(QStringLiteral("c/shot.bmp"))}));
    EXPECT_TRUE(capturer.lastError().isEmpty());
}

TEST_F(CaptureTest, FailuresAndTheirErrorTexts)
{
    // No folder part at all, and a folder that cannot be made: nothing captured, no text.
    EXPECT_FALSE(capturer.CaptureScreen(QStringLiteral("shot.jpg"), true, 85));
    EXPECT_TRUE(capturer.lastError().isEmpty());
    // An ordinary file stands where the path needs a folder, so creating file/sub fails whatever
    // rights the test runs with.
    QFile blocker(path(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(capturer.CaptureScreen(path(QStringLiteral("file/sub/shot.jpg")), true, 85));
    EXPECT_TRUE(capturer.lastError().isEmpty());
    EXPECT_TRUE(writer.calls.isEmpty());

    // From here the folder exists and the writer itself fails, so its error text has to come
    // through lastError.
    writer.result = false;
    EXPECT_FALSE(capturer.CaptureScreen(path(QStringLiteral("shot.jpg")), true, 85));
    EXPECT_EQ(capturer.lastError(), QStringLiteral("Permission denied"));

    // A later success clears the text.
    writer.result = true;
    EXPECT_TRUE(capturer.CaptureScreen(path(QStringLiteral("shot.jpg")), true, 85));
    EXPECT_TRUE(capturer.lastError().isEmpty());

    // The success just before left lastError empty, so a text found now must come from the
    // unavailable screen.
    screen.available = false;
    EXPECT_FALSE(capturer.CaptureScreen(path(QStringLiteral("shot.jpg")), true, 85));
    EXPECT_FALSE(capturer.lastError().isEmpty());
}

TEST(ScreenshotNames, ActionPaths)
{
    struct Case {
        const char* target;
        bool oneFile;
        const char* expected;
    };
    // With oneFile set the target names the file: date fields are filled in and the extension
    // becomes .jpg, while the dot in the folder v1.2 is not taken for one. Otherwise the target is
    // a folder, with or without a closing slash, and the time stamp names the file. Fields work in
    // folder names too: %C-%Y gives desk-01-2010.
    const Case cases[] = {
        {"/p/shot-%Y%m%d.png", true, "/p/shot-20100307.jpg"},
        {"/p/shot", true, "/p/shot.jpg"},
        {"/p/v1.2/shot", true, "/p/v1.2/shot.jpg"},
        {"/p/shots", false, "/p/shots/2010-03-07 09-05-03.jpg"},
        {"/p/shots/", false, "/p/shots/2010-03-07 09-05-03.jpg"},
        {"/p/%C-%Y", false, "/p/desk-01-2010/2010-03-07 09-05-03.jpg"},
    };
    fake::FakeSystem system;
    for (const auto& c : cases)
        EXPECT_EQ(screenshotActionPath(QString::fromUtf8(c.target), c.oneFile, kShotTime, kShotTime, system),
                  QString::fromUtf8(c.expected))
            << c.target;
    // A year below 1000 is not padded to four digits, unlike the other fields.
    EXPECT_EQ(screenshotTimeStamp(QDateTime(QDate(987, 12, 31), QTime(23, 59, 59))),
              QStringLiteral("987-12-31 23-59-59"));
}

TEST(ScreenshotNames, SaveDialogNameGetsJpgExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/p/a.jpg", "/p/a.jpg"}, {"/p/a.JPG", "/p/a.jpg"}, {"/p/a.jpeg", "/p/a.jpg"}, {"/p/a", "/p/a.jpg"}};
    for (const auto& [chosen, expected] : cases)
        EXPECT_EQ(jpgNameFromSaveDialog(QString::fromLatin1(chosen)), QString::fromLatin1(expected));
}

TEST_F(CaptureTest, ActionReportsPathAndError)
{
    fake::FakeSystem system;
    // The shots folder does not exist yet; the capture creates it. The path reported back must
    // equal the one the writer received, as the next expectations check.
    const auto ok = ScreenshotAction(capturer, system, path(QStringLiteral("shots/")), false, 40, kShotTime, kShotTime);
    EXPECT_TRUE(ok.success);
    EXPECT_EQ(ok.path, path(QStringLiteral("shots/2010-03-07 09-05-03.jpg")));
    EXPECT_EQ(writer.calls, QStringList{QStringLiteral("jpeg 40 ") + ok.path});

    writer.result = false;
    const auto failed = ScreenshotAction(capturer, system, path(QStringLiteral("one.png")), true, 40, kShotTime,
                                         kShotTime);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.errorText, QStringLiteral("Permission denied"));
}

TEST(PreActionScreenshot, FourVariants)
{
    struct Case {
        const char* name;
        bool portable;
        const char* mode;
        const char* configured;
        const char* expected;
    };
    // In portable mode the configured path is ignored and the data folder is used, with the fixed
    // name Image1.jpg for mode 1. Otherwise the configured path is the file for mode 1 and the
    // folder for mode 2. With mode and path both empty, a time-stamped file goes into Screenshot
    // below the application folder.
    const Case cases[] = {
        {"portable, one file", true, "1", "/ignored/x.png", "/data/Screenshot/Image1.jpg"},
        {"portable, per shot", true, "2", "/ignored", "/data/Screenshot/2010-03-07 09-05-03.jpg"},
        {"per user, one file", false, "1", "/home/a/before.png", "/home/a/before.jpg"},
        {"per user, per shot", false, "2", "/home/a/shots/", "/home/a/shots/2010-03-07 09-05-03.jpg"},
        {"per user, per shot, no folder", false, "", "", "/opt/zt/Screenshot/2010-03-07 09-05-03.jpg"},
    };
    for (const auto& c : cases) {
        PreActionSettings settings{c.portable, QString::fromLatin1(c.mode), QString::fromLatin1(c.configured),
                                   QStringLiteral("/data/Screenshot"), QStringLiteral("/opt/zt")};
        EXPECT_EQ(preActionScreenshotPath(settings, kShotTime), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(PreActionScreenshot, SettingsFromTheConfigurationAndQuality)
{
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("000001.cfg"));
    QFile f(cfg);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The value follows its six-digit number without a separator, so the path written next belongs
    // to 000002. Closing the file flushes it before config.load reads it.
    f.write("0000011\r\n000002") ;
    f.write(dir.filePath(QStringLiteral("before.png")).toUtf8());
    f.write("\r\n");
    f.close();
    storage::ConfigStore config;
    ASSERT_TRUE(config.load(cfg));

    const auto settings = preActionSettingsFrom(config, false, QStringLiteral("/data/Screenshot"), QStringLiteral("/opt"));
    fake::FakeScreen screen;
    fake::FakeImageWriter writer;
    ScreenCapturer capturer(screen, writer);
    const auto outcome = PreActionScreenshot(capturer, settings, kShotTime);
    EXPECT_TRUE(outcome.success);
    // Quality 85 is not among the settings or arguments here, so PreActionScreenshot supplies it.
    // The .png name from the file ends up as .jpg.
    EXPECT_EQ(writer.calls, QStringList{QStringLiteral("jpeg 85 ") + dir.filePath(QStringLiteral("before.jpg"))});
}

}  // namespace
}  // namespace zt::actions
