// Checks the catalogues and configuration templates that ship beside the program.
#include "qstring_print.h"
#include "storage/colour_text.h"
#include "storage/keyed_lines.h"
#include "storage/text_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace zt::storage;

namespace {

const QString kData = QStringLiteral(ZT_SOURCE_DIR "/data");

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file must be what the program itself would write: UTF-8, CR LF after
// every line, lines in the order the readers sort them into, unique keys.
KeyedLines readShippedKeyedFile(const QString& path)
{
    const QByteArray bytes = bytesOf(path);
    EXPECT_FALSE(bytes.isEmpty()) << path.toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n")) << path.toStdString();
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << path.toStdString();
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r')) << path.toStdString();
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(bytes);
    EXPECT_FALSE(utf8.hasError()) << path.toStdString();

    const QStringList lines = readLines(path);
    QStringList sorted = lines;
    sortKeyedLines(sorted);
    EXPECT_EQ(lines, sorted) << path.toStdString();
    const KeyedLines split = splitKeyedLines(lines, true);
    static const QRegularExpression sixDigits(QStringLiteral("^\\d{6}$"));
    for (const QString& key : split.keys) {
        EXPECT_TRUE(sixDigits.match(key).hasMatch()) << path.toStdString() << ": " << key.toStdString();
        EXPECT_EQ(split.keys.count(key), 1) << path.toStdString() << ": " << key.toStdString();
    }
    return split;
}

TEST(ShippedCatalogue, EnglishHasATextForEveryIdTheProgramUses)
{
    const KeyedLines english = readShippedKeyedFile(kData + QStringLiteral("/Lang/000001.en"));
    const QStringList required = readLines(QStringLiteral(ZT_FIXTURES_DIR "/i18n/required_ids.txt"));
    ASSERT_GT(required.size(), 300);
    for (const QString& id : required) {
        const int i = english.find(id);
        EXPECT_GE(i, 0) << id.toStdString();
        if (i >= 0) {
            EXPECT_FALSE(english.values.at(i).trimmed().isEmpty()) << id.toStdString();
        }
    }
}

TEST(ShippedCatalogue, TranslationsOnlyHoldIdsEnglishHas)
{
    const KeyedLines english = readShippedKeyedFile(kData + QStringLiteral("/Lang/000001.en"));
    for (const char* code : {"pl", "nl", "es"}) {
        const KeyedLines translated = readShippedKeyedFile(kData + QStringLiteral("/Lang/000001.") + QLatin1String(code));
        EXPECT_GT(translated.keys.size(), 100) << code;
        int differing = 0;
        for (int i = 0; i < translated.keys.size(); ++i) {
            EXPECT_TRUE(english.contains(translated.keys.at(i))) << code << ": " << translated.keys.at(i).toStdString();
            EXPECT_FALSE(translated.values.at(i).trimmed().isEmpty()) << code << ": " << translated.keys.at(i).toStdString();
            differing += translated.values.at(i) != english.value(translated.keys.at(i)) ? 1 : 0;
        }
        // A few words such as "Help" or "Stopwatch" may match; a copied file would not.
        EXPECT_GT(differing, translated.keys.size() * 9 / 10) << code;
    }
}

TEST(ShippedCatalogue, SpanishLanguageName)
{
    EXPECT_EQ(readLines(kData + QStringLiteral("/Lang/000002.es")).value(0), QStringLiteral("Español"));
}

TEST(ShippedTemplates, EveryLanguageHoldsTheRequiredKeysWithItsOwnCode)
{
    for (const char* code : {"en", "es", "nl", "pl"}) {
        const KeyedLines config = readShippedKeyedFile(kData + QStringLiteral("/Data/000001.dat.") + QLatin1String(code));
        EXPECT_EQ(config.value(QStringLiteral("000001")), QStringLiteral("2")) << code;
        EXPECT_TRUE(config.contains(QStringLiteral("000002"))) << code;
        EXPECT_EQ(config.value(QStringLiteral("000002"), QStringLiteral("absent")), QString()) << code;
        EXPECT_EQ(config.value(QStringLiteral("000003")), QLatin1String(code).toString().toUpper()) << code;
        EXPECT_EQ(config.value(QStringLiteral("000004")), QStringLiteral("-1")) << code;
        EXPECT_EQ(config.value(QStringLiteral("000010")), QStringLiteral("1")) << code;
        EXPECT_EQ(config.value(QStringLiteral("000011")), QStringLiteral("0")) << code;
        EXPECT_EQ(colourFromText(config.value(QStringLiteral("000012"))), kDefaultInputColour) << code;
    }
}

}  // namespace
