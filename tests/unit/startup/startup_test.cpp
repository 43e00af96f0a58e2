/*
 * Runs the startup sequence against throwaway program and user folders and checks what it leaves
 * in memory and on disk. An Install supplies catalogues and templates, and runStartup takes the
 * two folder paths and a callback that picks the language on a first run. The returned
 * StartupState is then compared with the saved file, which configValue reads separately. Further
 * tests call folder resolution, the input field colour and window placement directly.
 */
#include "app/data_folders.h"
#include "app/first_run.h"
#include "app/startup.h"
#include "app/window_placement.h"
#include "storage/colour_text.h"
#include "storage/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zt::app;

namespace {

// A program folder with a language catalogue and configuration templates, and
// an empty per-user base folder.
struct Install {
    // Must stay the first member: program and appData are built from its path, and members are
    // initialised in order of declaration.
    QTemporaryDir root;
    QString program = root.path() + QStringLiteral("/prog");
    // Only a path. The constructor does not create it, so a test can tell whether startup did.
    QString appData = root.path() + QStringLiteral("/home/.local/share");

    Install()
    {
        // mkpath also creates the program folder itself, and the folders must exist before the
        // files below are written into them.
        QDir().mkpath(program + QStringLiteral("/Lang"));
        QDir().mkpath(program + QStringLiteral("/Data"));
        // The catalogues differ in the text of 000072, which lets a test see which language was
        // loaded.
        zt::storage::writeLines(program + QStringLiteral("/Lang/000001.en"), {QStringLiteral("000072Start")});
        zt::storage::writeLines(program + QStringLiteral("/Lang/000001.nl"), {QStringLiteral("000072Starten")});
        // A template line is a six-character key with its value directly behind it: "0000012" is
        // key 000001 with value 2. Key 000003 holds the language code in upper case.
        for (const char* code : {"en", "nl"})
            zt::storage::writeLines(program + QStringLiteral("/Data/000001.dat.") + QLatin1String(code),
                                    {QStringLiteral("0000012"), QStringLiteral("000002/from/template"),
                                     QStringLiteral("000003") + QString::fromLatin1(code).toUpper(),
                                     QStringLiteral("000004-1")});
    }
    // The marker is written without any lines; its presence is enough to switch startup to
    // portable mode.
    void makePortable() const { zt::storage::writeLines(program + QStringLiteral("/Data/local.dat"), {}); }
};

QString configValue(const QString& path, const QString& key)
{
    // A new store is loaded for each call, so the result is what the file holds and not what a
    // StartupState has in memory.
    zt::storage::ConfigStore store;
    store.load(path);
    return store.value(key);
}

}  // namespace

TEST(Startup, PerUserFirstRunCreatesFoldersCopiesChosenTemplateAndPointsScreenshotsAtOurFolder)
{
    // The usual umask, which leaves new folders open to everyone for reading.
    const mode_t umaskBefore = ::umask(022);
    Install in;
    int asked = 0;
    // The callback returns the code of the template to copy. Its counter shows whether startup
    // took the run for a first one.
    StartupState s = runStartup(in.program, in.appData, [&](const DataFolders&) {
        ++asked;
        return QStringLiteral("nl");
    });
    ASSERT_FALSE(s.failed);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(s.folders.portable);
    EXPECT_EQ(s.folders.dataFolder, in.appData + QStringLiteral("/zentor-tools/Zentor Timer"));
    // The program's folders are its user's alone, whatever the umask; the
    // folder they live in was there before and keeps its mode.
    const auto mode = [](const QString& f) {
        struct stat st {};
        // The mask keeps the permission bits and drops the file type. A failed stat gives 0, which
        // cannot equal 0700, so a missing folder fails the check.
        return ::stat(QFile::encodeName(f).constData(), &st) == 0 ? st.st_mode & 07777 : 0u;
    };
    const mode_t ownerOnly = 0700;
    for (const QString& f : {s.folders.configFolder, s.folders.schemaFolder, s.folders.logFolder,
                             s.folders.screenshotFolder, s.folders.dataFolder, in.appData + QStringLiteral("/zentor-tools")}) {
        EXPECT_TRUE(QFileInfo(f).isDir()) << f.toStdString();
        EXPECT_EQ(mode(f), ownerOnly) << f.toStdString();
    }
    // The callback answered in lower case, but the catalogue reports its code in upper case.
    EXPECT_EQ(s.catalogue.languageCode(), QStringLiteral("NL"));
    EXPECT_EQ(s.catalogue.text(QStringLiteral("000072")), QStringLiteral("Starten"));
    // Only memory changes: the file keeps the template's value until the options are confirmed.
    EXPECT_EQ(s.config.value(QStringLiteral("000002")), s.folders.screenshotFolder);
    EXPECT_EQ(configValue(configFilePath(s.folders), QStringLiteral("000002")), QStringLiteral("/from/template"));

    // The configuration file exists by now, so the callback is not asked and the path is loaded as
    // stored. The screenshot folder set in the first run was held in memory alone.
    StartupState second = runStartup(in.program, in.appData, [&](const DataFolders&) {
        ++asked;
        return QStringLiteral("en");
    });
    EXPECT_EQ(asked, 1) << "the second start is not a first run";
    EXPECT_EQ(second.config.value(QStringLiteral("000002")), QStringLiteral("/from/template"));
    ::umask(umaskBefore);
}

TEST(Startup, MissingTemplateEndsWithTheCriticalErrorNamingTheConfigFolder)
{
    Install in;
    // Install has templates for en and nl, so the choice of pl leaves nothing to copy.
    StartupState s = runStartup(in.program, in.appData, [](const DataFolders&) { return QStringLiteral("pl"); });
    ASSERT_TRUE(s.failed);
    EXPECT_EQ(s.errorCaption, QStringLiteral("Critical error / Blad krytyczny !"));
    EXPECT_TRUE(s.errorText.startsWith(QStringLiteral("Error writing config file in folder:\r\n")));
    EXPECT_TRUE(s.errorText.endsWith(s.folders.configFolder + QStringLiteral("/")));
    // The failed run must still count as no run, so that the next start asks for the language and
    // tries the copy again.
    EXPECT_TRUE(isFirstRun(s.folders)) << "nothing half-made is left for the next start";
}

TEST(Startup, PortableModeUsesTheProgramFolderAndCreatesNothing)
{
    Install in;
    in.makePortable();
    StartupState s = runStartup(in.program, in.appData, [](const DataFolders&) { return QStringLiteral("en"); });
    EXPECT_TRUE(s.folders.portable);
    EXPECT_EQ(s.folders.dataFolder, in.program);
    EXPECT_FALSE(QFileInfo::exists(in.appData)) << "no per-user folder in portable mode";
    // Config/ must already exist for the first-run copy to succeed.
    EXPECT_TRUE(s.failed);

    // With Config/ made by hand the same call succeeds, and the missing Schema/ shows that a
    // successful portable start creates no folders of its own.
    QDir().mkpath(in.program + QStringLiteral("/Config"));
    StartupState ok = runStartup(in.program, in.appData, [](const DataFolders&) { return QStringLiteral("en"); });
    ASSERT_FALSE(ok.failed);
    EXPECT_FALSE(QFileInfo::exists(in.program + QStringLiteral("/Schema")));
    EXPECT_EQ(ok.config.value(QStringLiteral("000002")), QStringLiteral("/from/template"))
        << "the screenshot folder is only set in per-user mode";
}

TEST(Startup, InstalledProgramFindsItsFilesUnderShare)
{
    QTemporaryDir root;
    const QString prefix = root.path() + QStringLiteral("/usr");
    QDir().mkpath(prefix + QStringLiteral("/bin"));
    // Data is not created, yet templateFolder is expected beside Lang, so the result does not
    // depend on Data being there.
    QDir().mkpath(prefix + QStringLiteral("/share/zentor-timer/Lang"));
    // The slash at the end of the program path is dropped in programFolder.
    DataFolders f = resolveDataFolders(prefix + QStringLiteral("/bin/"), root.path() + QStringLiteral("/data"));
    EXPECT_EQ(f.programFolder, prefix + QStringLiteral("/bin"));
    EXPECT_EQ(f.langFolder, prefix + QStringLiteral("/share/zentor-timer/Lang"));
    EXPECT_EQ(f.templateFolder, prefix + QStringLiteral("/share/zentor-timer/Data"));
}

TEST(Startup, InputFieldColourFromTheStore)
{
    struct Case {
        QStringList lines;
        std::uint32_t colour;
    };
    // Key 000011 is the switch and 000012 the colour. White stored with switch 0 is ignored in
    // favour of the default; with switch 1 it gives 0x00FFFFFF.
    const Case cases[] = {
        {{}, zt::storage::kDefaultInputColour},
        {{QStringLiteral("0000110"), QStringLiteral("000012clWhite")}, zt::storage::kDefaultInputColour},
        {{QStringLiteral("0000111"), QStringLiteral("000012clWhite")}, 0x00FFFFFFu},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.path() + QStringLiteral("/c.cfg");
        zt::storage::writeLines(path, c.lines);
        zt::storage::ConfigStore store;
        store.load(path);
        EXPECT_EQ(inputFieldColour(store), c.colour);
        // Both keys must be present even after loading the file without lines, so inputFieldColour
        // adds what is missing to the store it is given.
        EXPECT_TRUE(store.contains(QStringLiteral("000011")));
        EXPECT_TRUE(store.contains(QStringLiteral("000012")));
    }
}

TEST(WindowPlacementTest, StoredPositionsAreUsedAsTheyAreAndWrittenOnlyWhenRemembered)
{
    QTemporaryDir dir;
    WindowPlacement placement(dir.path());
    // With nothing stored, restore returns the caller's position and the window counts as not
    // remembered, which turns the write below into a no-op.
    EXPECT_EQ(placement.restore(PlacedWindow::Main, QPoint(5, 6)), QPoint(5, 6));
    EXPECT_FALSE(placement.remembers(PlacedWindow::Main));
    placement.write(PlacedWindow::Main, QPoint(1, 1));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/000001.ini"))) << "nothing written when not remembered";

    // Switching the option on saves the position at once: the next object reads (3000, 40) from
    // the folder with no write call in between.
    placement.setRemember(PlacedWindow::Main, true, QPoint(3000, 40));
    WindowPlacement next(dir.path());
    EXPECT_EQ(next.restore(PlacedWindow::Main, QPoint(5, 6)), QPoint(3000, 40)) << "off-screen positions are kept";
    EXPECT_EQ(next.restore(PlacedWindow::Countdown, QPoint(7, 8)), QPoint(7, 8));
    // The new object took the option for Main from the file, so this write is saved. Countdown was
    // not switched on, so its (99, 99) is dropped.
    next.write(PlacedWindow::Main, QPoint(10, 20));
    next.write(PlacedWindow::Countdown, QPoint(99, 99));
    WindowPlacement third(dir.path());
    EXPECT_EQ(third.restore(PlacedWindow::Main, {}), QPoint(10, 20));
    EXPECT_FALSE(third.storedOption(PlacedWindow::Countdown));
}
