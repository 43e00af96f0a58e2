/*
 * Checks how lines are split into a key and a value, and how the result is searched.
 * splitKeyedLines fills two parallel lists, so an index found in keys also fits values; its second
 * argument turns sorting on. Lookup returns the first match regardless of case, so sorting decides
 * which duplicate wins.
 */
#include "storage/keyed_lines.h"

#include <gtest/gtest.h>

using zt::storage::KeyedLines;
using zt::storage::splitKeyedLines;

namespace {

QStringList list(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out.append(QString::fromUtf8(t));
    return out;
}

TEST(SplitKeyedLines, KeyIsTheFirstSixCharactersAndValueTheRestUnchanged)
{
    // Lines shorter than a key become the key as a whole and get an empty value. No line is
    // dropped, which keeps the lists equally long.
    const KeyedLines split = splitKeyedLines(list({"0000031", "000002", "000004  two blanks  ", "abc", ""}), false);
    EXPECT_EQ(split.keys, list({"000003", "000002", "000004", "abc", ""}));
    EXPECT_EQ(split.values, list({"1", "", "  two blanks  ", "", ""}));
}

TEST(SplitKeyedLines, SortingOrdersByKeyWithoutRegardToCase)
{
    // With equal keys the values decide, also without regard to case: a comes before B, although B
    // has the lower character code.
    const KeyedLines split = splitKeyedLines(list({"000010x", "000003y", "000001B", "000001a"}), true);
    EXPECT_EQ(split.keys, list({"000001", "000001", "000003", "000010"}));
    EXPECT_EQ(split.values, list({"a", "B", "y", "x"}));
    // Without sorting the file's order stays.
    EXPECT_EQ(splitKeyedLines(list({"000010x", "000003y"}), false).keys, list({"000010", "000003"}));
}

TEST(KeyedLines, FirstEqualKeyWinsAfterSorting)
{
    // The line "0000070" sorts before "0000071", so the duplicate resolves to "0".
    const KeyedLines split = splitKeyedLines(list({"0000071", "0000070"}), true);
    EXPECT_EQ(split.value(QStringLiteral("000007")), QStringLiteral("0"));
    EXPECT_EQ(split.find(QStringLiteral("000007")), 0);
}

TEST(KeyedLines, LookupIgnoresCaseAndReportsAbsence)
{
    const KeyedLines split = splitKeyedLines(list({"abcdefvalue"}), true);
    EXPECT_EQ(split.value(QStringLiteral("ABCDEF")), QStringLiteral("value"));
    EXPECT_EQ(split.find(QStringLiteral("000001")), -1);
    EXPECT_FALSE(split.contains(QStringLiteral("000001")));
    EXPECT_EQ(split.value(QStringLiteral("000001"), QStringLiteral("fallback")), QStringLiteral("fallback"));
}

}  // namespace
