/*
 * Checks the language buttons, the options list and the mapping between list entries and language
 * codes. For a Spanish user the Spanish name can come from a file in the language folder;
 * otherwise built-in names are used. Each test passes in a temporary folder of its own, so the
 * results depend only on what the test puts there.
 */
#include "i18n/language_choice.h"
#include "qstring_print.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace zt::i18n;

namespace {

TEST(LanguageChooser, ButtonsCodesAndTheDisabledOne)
{
    QTemporaryDir lang;
    const QList<LanguageButton> buttons = languageChooserButtons(false, lang.path());
    QStringList names, captions, codes;
    for (const LanguageButton& b : buttons) {
        names << b.objectName;
        captions << b.caption;
        codes << b.code;
        // A button without a code has no language to switch to, so it must be disabled. Here that
        // is Deutsch.
        EXPECT_EQ(b.enabled, !b.code.isEmpty()) << b.objectName.toStdString();
    }
    // The buttons come in display order, not by the number in their names. The Spanish tests below
    // rely on Spanish being at index 1.
    EXPECT_EQ(names, QStringList({QStringLiteral("BitBtn2"), QStringLiteral("BitBtn1"), QStringLiteral("BitBtn3"),
                                  QStringLiteral("BitBtn4"), QStringLiteral("BitBtn5")}));
    EXPECT_EQ(captions, QStringList({QStringLiteral("English"), QStringLiteral("Espanol"), QStringLiteral("Nederlands"),
                                     QStringLiteral("Polski"), QStringLiteral("Deutsch")}));
    EXPECT_EQ(codes, QStringList({QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("nl"), QStringLiteral("pl"),
                                  QString()}));
    EXPECT_EQ(languageChooserTitle(), QStringLiteral("Language / Idioma / Taal / Jezyk / Sprache"));
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// use only letters, digits and underscores.
struct SpanishCase {
    const char* name;
    bool spanishUser;
    const char* fileName;  // nullptr: no file
    QByteArray content;
    const char* button;
    const char* entry;
    bool groupCaptionReplaced;
};

class SpanishRule : public ::testing::TestWithParam<SpanishCase> {};

TEST_P(SpanishRule, ChooserAndOptionsList)
{
    const SpanishCase& c = GetParam();
    QTemporaryDir lang;
    if (c.fileName) {
        // The file object goes out of scope with this block, which closes it and writes the
        // content out before the functions below read it.
        QFile file(lang.filePath(QLatin1String(c.fileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    EXPECT_EQ(languageChooserButtons(c.spanishUser, lang.path()).at(1).caption, QString::fromUtf8(c.button));
    const LanguageList list = optionsLanguageList(c.spanishUser, lang.path());
    EXPECT_EQ(list.entries.at(3), QString::fromUtf8(c.entry));
    // The caption depends on the file being there, not on its content: an empty file still
    // replaces it, though the built-in name is kept.
    EXPECT_EQ(list.groupCaption.has_value(), c.groupCaptionReplaced);
    if (list.groupCaption) {
        EXPECT_EQ(*list.groupCaption, languageChooserTitle());
    }
}

// The bytes C3 B1 are the UTF-8 form of ñ. Only the first line counts as the name, so "rest" in
// the first case must not show up, and the file is found whether its extension is es or ES.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpanishRule,
    ::testing::Values(
        SpanishCase{"SpanishWithName", true, "000002.es", "Espa\xC3\xB1ol\r\nrest\r\n", "Español", "ES - Español", true},
        SpanishCase{"NameFileInOtherCase", true, "000002.ES", "Espa\xC3\xB1ol", "Español", "ES - Español", true},
        SpanishCase{"SpanishWithoutFile", true, nullptr, "", "Espanol", "ES - Espanol", false},
        SpanishCase{"EmptyFileKeepsBuiltInNames", true, "000002.es", "", "Espanol", "ES - Espanol", true},
        SpanishCase{"OtherLanguageIgnoresFile", false, "000002.es", "Espa\xC3\xB1ol", "Espanol", "ES - Espanol", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OptionsLanguageList, EntriesAndTheirCodes)
{
    QTemporaryDir lang;
    const QStringList entries = optionsLanguageList(false, lang.path()).entries;
    EXPECT_EQ(entries, QStringList({QStringLiteral("PL - Polski"), QStringLiteral("EN - English"),
                                    QStringLiteral("NL - Nederlands       "), QStringLiteral("ES - Espanol")}));
    // The code is read from the front of the entry, so the padding blanks after Nederlands do no
    // harm.
    EXPECT_EQ(languageCodeOfEntry(entries.at(2)), QStringLiteral("NL"));
    // The code is matched in any letter case, and one that is not in the list, such as DE, gives
    // -1.
    EXPECT_EQ(languageEntryIndex(entries, QStringLiteral("es")), 3);
    EXPECT_EQ(languageEntryIndex(entries, QStringLiteral("PL")), 0);
    EXPECT_EQ(languageEntryIndex(entries, QStringLiteral("DE")), -1);
}

}  // namespace
