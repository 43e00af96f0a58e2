/*
 * Takes a store of keyed configuration lines through loading, lookup, change and saving. Tests put
 * raw bytes into a TempFolder, load them, and look at the lines in memory or at the bytes saved.
 * load also sets the path that save writes to, so it comes first even when the file is missing.
 * Lines are sorted on load and on save, but not by set.
 */
#include "storage/config_store.h"
#include "temp_folder.h"

using zt::storage::ConfigStore;

namespace {

TEST(ConfigStore, ReadsSortedAndResolvesDuplicates)
{
    TempFolder folder;
    ConfigStore store;
    // The lines are out of order, 000007 occurs twice, and the last line has neither value nor
    // line break.
    ASSERT_TRUE(store.load(folder.write(QStringLiteral("000001.cfg"), "0000101\r\n000003pl\r\n0000071\r\n0000070\r\n000002")));
    EXPECT_EQ(store.lines().keys, QStringList({QStringLiteral("000002"), QStringLiteral("000003"), QStringLiteral("000007"),
                                               QStringLiteral("000007"), QStringLiteral("000010")}));
    EXPECT_EQ(store.value(QStringLiteral("000003")), QStringLiteral("pl"));
    // Both duplicates stay in the list, but lookup takes the first, and sorting puts "0000070"
    // ahead of "0000071".
    EXPECT_EQ(store.value(QStringLiteral("000007")), QStringLiteral("0"));
    EXPECT_FALSE(store.isOn(QStringLiteral("000007")));
    EXPECT_TRUE(store.isOn(QStringLiteral("000010")));
    EXPECT_TRUE(store.contains(QStringLiteral("000002")));
    // A key that is present with an empty value gives the empty value; the fallback is for absent
    // keys.
    EXPECT_EQ(store.value(QStringLiteral("000002"), QStringLiteral("x")), QString());
    EXPECT_EQ(store.value(QStringLiteral("000013"), QStringLiteral("x")), QStringLiteral("x"));
}

TEST(ConfigStore, MissingFileGivesAnEmptyStore)
{
    TempFolder folder;
    ConfigStore store;
    EXPECT_FALSE(store.load(folder.path(QStringLiteral("000001.cfg"))));
    EXPECT_TRUE(store.lines().keys.isEmpty());
    EXPECT_FALSE(store.isOn(QStringLiteral("000010")));
}

TEST(ConfigStore, SetReplacesInPlaceOrAppendsAndSaveSorts)
{
    TempFolder folder;
    ConfigStore store;
    store.load(folder.write(QStringLiteral("000001.cfg"), "000010x\r\n"));
    store.set(QStringLiteral("000003"), QStringLiteral("EN"));
    store.set(QStringLiteral("000001"), QStringLiteral("2"));
    store.set(QStringLiteral("000010"), QStringLiteral("0"));
    // Appended at the end, the existing key replaced where it was.
    EXPECT_EQ(store.lines().keys,
              QStringList({QStringLiteral("000010"), QStringLiteral("000003"), QStringLiteral("000001")}));
    EXPECT_EQ(store.value(QStringLiteral("000010")), QStringLiteral("0"));
    ASSERT_TRUE(store.save());
    EXPECT_EQ(folder.read(QStringLiteral("000001.cfg")), QByteArray("0000012\r\n000003EN\r\n0000100\r\n"));
}

TEST(ConfigStore, FailedSaveKeepsTheValuesInMemory)
{
    TempFolder folder;
    // A plain file stands where the path needs a folder, so nothing can be created below it.
    const QString notAFolder = folder.write(QStringLiteral("Config"), "");
    ConfigStore store;
    store.load(notAFolder + QStringLiteral("/000001.cfg"));
    store.set(QStringLiteral("000007"), QStringLiteral("1"));
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.isOn(QStringLiteral("000007")));
}

}  // namespace
