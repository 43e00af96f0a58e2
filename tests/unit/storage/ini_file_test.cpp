/*
 * Checks INI files both by single values and by exact bytes. A read looks up section and key
 * without regard to case and gives the caller's fallback when it finds nothing usable. A write
 * changes or adds one entry and saves at once, leaving the other lines as they were. The object
 * sees its own writes, so the tests read values back without opening the file again.
 */
#include "storage/ini_file.h"
#include "temp_folder.h"

using zt::storage::IniFile;

namespace {

const QString kSettings = QStringLiteral("Settings");

TEST(IniFile, MissingFileSectionKeyOrNumberGiveTheFallback)
{
    TempFolder folder;
    EXPECT_EQ(IniFile(folder.path(QStringLiteral("none.ini"))).readInt(kSettings, QStringLiteral("CountdownTop")), 0);
    // CountdownTop exists, but in another section, so a lookup in Settings must miss it.
    // ApplicationLeft exists but is no number, which also leads to the fallback.
    const IniFile ini(folder.write(QStringLiteral("a.ini"), "[Other]\r\nCountdownTop=5\r\n[Settings]\r\nApplicationLeft=abc\r\n"));
    EXPECT_EQ(ini.readInt(kSettings, QStringLiteral("CountdownTop"), 7), 7);
    EXPECT_EQ(ini.readInt(kSettings, QStringLiteral("ApplicationLeft"), 3), 3);
    EXPECT_EQ(ini.readInt(QStringLiteral("Nothing"), QStringLiteral("CountdownTop"), -1), -1);
    EXPECT_EQ(ini.readString(kSettings, QStringLiteral("UseBoldFonts"), QStringLiteral("0")), QStringLiteral("0"));
}

TEST(IniFile, ReadsLikeWindowsDoes)
{
    TempFolder folder;
    // Blanks around section names, keys and values are dropped. Of two equal keys the first
    // counts, so ApplicationLeft is -40 and not 99.
    const IniFile ini(folder.write(QStringLiteral("a.ini"),
                                   "; comment\r\n"
                                   "[ settings ]\r\n"
                                   "  ApplicationLeft = -40 \r\n"
                                   "applicationleft=99\r\n"
                                   "CountdownLeft=$10\r\n"
                                   "Quoted=\" padded \"\r\n"
                                   "[Settings]\r\n"
                                   "CountdownTop=1\r\n"));
    EXPECT_EQ(ini.readInt(QStringLiteral("SETTINGS"), QStringLiteral("APPLICATIONLEFT")), -40);
    // A leading $ marks a hexadecimal number: $10 is 16.
    EXPECT_EQ(ini.readInt(kSettings, QStringLiteral("CountdownLeft")), 16);
    // The quotes are removed, while the blanks they enclose are kept.
    EXPECT_EQ(ini.readString(kSettings, QStringLiteral("Quoted")), QStringLiteral(" padded "));
    // Only the first section of a name counts.
    EXPECT_EQ(ini.readInt(kSettings, QStringLiteral("CountdownTop"), 9), 9);
}

TEST(IniFile, WritingKeepsEveryOtherLine)
{
    TempFolder folder;
    const QString path = folder.write(QStringLiteral("a.ini"),
                                      "; keep me\r\n[Settings]\r\nSaveApplicationPosition=0\r\nApplicationLeft=3\r\n\r\n"
                                      "[DefaultSettings]\r\nAutoloadSaved=1\r\n");
    IniFile ini(path);
    // The entry is found regardless of case and keeps its place, but the line takes the caller's
    // spelling of the key.
    ASSERT_TRUE(ini.writeInt(QStringLiteral("settings"), QStringLiteral("applicationleft"), 120));
    // A new key goes behind the last entry of its section, ahead of the blank line that separates
    // it from the next one.
    ASSERT_TRUE(ini.writeInt(kSettings, QStringLiteral("CountdownTop"), -5));
    // A missing section is added at the end of the file together with its key.
    ASSERT_TRUE(ini.writeString(QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("v")));
    EXPECT_EQ(folder.read(QStringLiteral("a.ini")),
              QByteArray("; keep me\r\n[Settings]\r\nSaveApplicationPosition=0\r\napplicationleft=120\r\nCountdownTop=-5\r\n\r\n"
                         "[DefaultSettings]\r\nAutoloadSaved=1\r\n[New]\r\nKey=v\r\n"));
    EXPECT_EQ(ini.readInt(kSettings, QStringLiteral("ApplicationLeft")), 120);
    EXPECT_EQ(ini.readInt(kSettings, QStringLiteral("CountdownTop")), -5);
    EXPECT_EQ(ini.readInt(QStringLiteral("DefaultSettings"), QStringLiteral("AutoloadSaved")), 1);
}

TEST(IniFile, RoundTripFromNothingAndWriteFailure)
{
    TempFolder folder;
    // No file exists yet: the first write creates it with the section header, and the second key
    // joins the same section.
    IniFile ini(folder.path(QStringLiteral("000003.ini")));
    ASSERT_TRUE(ini.writeString(kSettings, QStringLiteral("UseBoldFonts"), QStringLiteral("1")));
    ASSERT_TRUE(ini.writeString(kSettings, QStringLiteral("ShowMessageInTextbox"), QStringLiteral("0")));
    EXPECT_EQ(folder.read(QStringLiteral("000003.ini")), QByteArray("[Settings]\r\nUseBoldFonts=1\r\nShowMessageInTextbox=0\r\n"));
    EXPECT_EQ(ini.readString(kSettings, QStringLiteral("UseBoldFonts")), QStringLiteral("1"));

    const QString notAFolder = folder.write(QStringLiteral("Config"), "");
    EXPECT_FALSE(IniFile(notAFolder + QStringLiteral("/000001.ini")).writeInt(kSettings, QStringLiteral("CountdownTop"), 1));
}

}  // namespace
