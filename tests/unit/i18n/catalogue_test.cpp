/*
 * Looks up texts by id in language files read from a fixture folder. A lookup tries the chosen
 * language, then English, and finally returns the id in brackets, so it gives something to show
 * even when no file was found. Each test loads its own catalogue before asking it for texts, and
 * loading again replaces what was there.
 */
#include "i18n/catalogue.h"
#include "qstring_print.h"

#include <gtest/gtest.h>

using zt::i18n::Catalogue;
using zt::i18n::withoutKeyLetter;

namespace {

// ZT_FIXTURES_DIR has to be a string literal, because the compiler joins it with the text that
// follows.
const QString kLang = QStringLiteral(ZT_FIXTURES_DIR "/i18n/lang");

QString text(const Catalogue& catalogue, const char* id)
{
    return catalogue.text(QLatin1String(id));
}

TEST(Catalogue, FallsBackToEnglishThenToTheBracketedId)
{
    Catalogue catalogue;
    catalogue.load(kLang, QStringLiteral("NL"));  // on disk as 000001.Nl, English as 000001.EN
    EXPECT_EQ(catalogue.languageCode(), QStringLiteral("NL"));
    EXPECT_EQ(text(catalogue, "000004"), QStringLiteral("Actie"));
    EXPECT_EQ(text(catalogue, "000002"), QStringLiteral("Help"));
    EXPECT_EQ(text(catalogue, "001200"), QStringLiteral("[001200]"));
    // Each part falls back on its own, so a missing second text does not affect the first.
    EXPECT_EQ(catalogue.joined(QStringLiteral("000004"), QStringLiteral("001200")), QStringLiteral("Actie\r\n[001200]"));
}

TEST(Catalogue, PlainTextDropsTheKeyLetterMark)
{
    EXPECT_EQ(withoutKeyLetter(QStringLiteral("Acti&vate")), QStringLiteral("Activate"));
    // The pair becomes one ampersand and the single mark before the J disappears. A lone ampersand
    // at the very end marks no letter and stays.
    EXPECT_EQ(withoutKeyLetter(QStringLiteral("Tom && &Jerry")), QStringLiteral("Tom & Jerry"));
    EXPECT_EQ(withoutKeyLetter(QStringLiteral("Ends in &")), QStringLiteral("Ends in &"));
    EXPECT_EQ(withoutKeyLetter(QStringLiteral("Plain")), QStringLiteral("Plain"));
}

TEST(Catalogue, DuplicateIdResolvesToTheLineThatSortsFirst)
{
    Catalogue catalogue;
    catalogue.load(kLang, QStringLiteral("nl"));
    EXPECT_EQ(text(catalogue, "000070"), QStringLiteral("Eerste"));
}

TEST(Catalogue, CodeInAnyCaseSelectsTheSameFile)
{
    for (const char* code : {"pl", "PL", "Pl"}) {
        Catalogue catalogue;
        catalogue.load(kLang, QLatin1String(code));
        // The code is reported in upper case however it was passed in.
        EXPECT_EQ(catalogue.languageCode(), QStringLiteral("PL"));
        EXPECT_EQ(text(catalogue, "000004"), QStringLiteral("Akcja")) << code;
        EXPECT_EQ(text(catalogue, "001380"), QStringLiteral("Stopwatch")) << code;
    }
}

TEST(Catalogue, EnglishServesAsBothAndMissingFilesGiveIds)
{
    Catalogue english;
    english.load(kLang, QStringLiteral("en"));
    EXPECT_EQ(text(english, "000070"), QStringLiteral("Schemes:"));

    Catalogue unknownLanguage;
    unknownLanguage.load(kLang, QStringLiteral("xx"));
    // A language without a file is no error: its texts all come from English.
    EXPECT_EQ(text(unknownLanguage, "000004"), QStringLiteral("Action"));

    Catalogue nothing;
    nothing.load(QStringLiteral(ZT_FIXTURES_DIR "/i18n/no-such-folder"), QStringLiteral("EN"));
    EXPECT_EQ(text(nothing, "000004"), QStringLiteral("[000004]"));

    // A reload forgets the texts of the previous language.
    Catalogue reloaded;
    // The three languages each have their own text for 000004, so anything left over from an
    // earlier load would show. The last step matters most, as a leftover Dutch text would hide the
    // English one.
    reloaded.load(kLang, QStringLiteral("PL"));
    reloaded.load(kLang, QStringLiteral("NL"));
    EXPECT_EQ(text(reloaded, "000004"), QStringLiteral("Actie"));
    reloaded.load(kLang, QStringLiteral("EN"));
    EXPECT_EQ(text(reloaded, "000004"), QStringLiteral("Action"));
}

}  // namespace
