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
// Failures name the file and the first offending line.
KeyedLines readShippedKeyedFile(const QString& path)
{
    const std::string name = path.toStdString();
    const QByteArray bytes = bytesOf(path);
    EXPECT_FALSE(bytes.isEmpty()) << name;
    EXPECT_TRUE(bytes.endsWith("\r\n")) << name;
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << name << ": a line ends in a bare LF";
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r')) << name << ": a line ends in a bare CR";
    for (const QByteArray& line : bytes.split('\n')) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        // decode() converts only once its result becomes a string.
        const QString decoded = utf8.decode(line);
        EXPECT_FALSE(utf8.hasError()) << name << ": not UTF-8 in the line " << line.left(6).toStdString();
    }

    const QStringList lines = readLines(path);
    QStringList sorted = lines;
    sortKeyedLines(sorted);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i) != sorted.at(i)) {
            ADD_FAILURE() << name << ": not sorted; the line " << i + 1 << " should be "
                          << sorted.at(i).left(6).toStdString() << ", not " << lines.at(i).left(6).toStdString();
            break;
        }
    }
    const KeyedLines split = splitKeyedLines(lines, true);
    static const QRegularExpression sixDigits(QStringLiteral("^\\d{6}$"));
    for (const QString& key : split.keys) {
        EXPECT_TRUE(sixDigits.match(key).hasMatch()) << name << ": " << key.toStdString();
        EXPECT_EQ(split.keys.count(key), 1) << name << ": " << key.toStdString();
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

const char* const kTranslations[] = {"pl", "nl", "es"};

// What a translation has to carry over from the English text because the
// program or the reader relies on it: date and time placeholders, the keys
// named in brackets, numbers (ranges, limits), accelerator marks, escaped
// line breaks, and the blanks and endings that labels and joined texts use.
QStringList markersOf(const QString& text)
{
    static const QRegularExpression token(QStringLiteral("%[A-Za-z]|\\([A-Z][A-Z0-9]?\\)|\\d+|&|\\\\n"));
    QStringList markers;
    for (auto it = token.globalMatch(text); it.hasNext();)
        markers.append(it.next().captured());
    if (text.startsWith(u' '))
        markers.append(QStringLiteral("leading blank"));
    if (text.endsWith(u' '))
        markers.append(QStringLiteral("trailing blank"));
    if (text.endsWith(u':'))
        markers.append(QStringLiteral("ending colon"));
    if (text.endsWith(QStringLiteral("...")))
        markers.append(QStringLiteral("ending ellipsis"));
    markers.sort();
    return markers;
}

TEST(ShippedCatalogue, MarkersOfATextAreFound)
{
    EXPECT_EQ(markersOf(QStringLiteral("Folder (%Y-%m) [1-100], press F (E) & go \\n:")),
              QStringList({QStringLiteral("%Y"), QStringLiteral("%m"), QStringLiteral("&"), QStringLiteral("(E)"),
                           QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("\\n"),
                           QStringLiteral("ending colon")}));
    EXPECT_EQ(markersOf(QStringLiteral(" Browse... ")), QStringList({QStringLiteral("leading blank"), QStringLiteral("trailing blank")}));
    EXPECT_EQ(markersOf(QStringLiteral("Browse...")), QStringList({QStringLiteral("ending ellipsis")}));
}

TEST(ShippedCatalogue, TranslationsAreCompleteAndKeepTheMarkersOfEnglish)
{
    const KeyedLines english = readShippedKeyedFile(kData + QStringLiteral("/Lang/000001.en"));
    ASSERT_GT(english.keys.size(), 300);
    for (const char* code : kTranslations) {
        const KeyedLines translated = readShippedKeyedFile(kData + QStringLiteral("/Lang/000001.") + QLatin1String(code));
        for (int i = 0; i < english.keys.size(); ++i) {
            const std::string id = english.keys.at(i).toStdString();
            const int t = translated.find(english.keys.at(i));
            if (t < 0) {
                ADD_FAILURE() << code << ": " << id << " is missing";
                continue;
            }
            const QString& text = translated.values.at(t);
            EXPECT_FALSE(text.trimmed().isEmpty()) << code << ": " << id << " is empty";
            EXPECT_EQ(markersOf(text), markersOf(english.values.at(i)))
                << code << ": " << id << " \"" << text.toStdString() << "\" does not keep the markers of \""
                << english.values.at(i).toStdString() << "\"";
        }
        int differing = 0;
        for (int t = 0; t < translated.keys.size(); ++t) {
            EXPECT_TRUE(english.contains(translated.keys.at(t))) << code << ": " << translated.keys.at(t).toStdString()
                                                                 << " is not in the English catalogue";
            differing += translated.values.at(t) != english.value(translated.keys.at(t)) ? 1 : 0;
        }
        // A few words such as "OK" or "JPEG" are the same; a copied file is not.
        EXPECT_GT(differing, translated.keys.size() * 9 / 10) << code;
    }
}

TEST(ShippedCatalogue, SpanishLanguageName)
{
    EXPECT_EQ(readLines(kData + QStringLiteral("/Lang/000002.es")).value(0), QStringLiteral("Español"));
}

// The help menu opens these with the desktop's text viewer, so they must read
// as UTF-8 there and keep the line ends of the other shipped files.
TEST(ShippedHelp, LicenceAndChangeLogOfEveryLanguage)
{
    for (const char* file : {"License.txt", "Licencja.txt", "Licentie.txt", "Licencia.txt", "Changelog-en.txt",
                             "Changelog-pl.txt"}) {
        const QByteArray bytes = bytesOf(kData + QStringLiteral("/Help/") + QLatin1String(file));
        EXPECT_GT(bytes.size(), 300) << file;
        EXPECT_TRUE(bytes.endsWith("\r\n")) << file;
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n')) << file;
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\r')) << file;
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        EXPECT_FALSE(utf8.hasError()) << file;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Zentor Timer - "))) << file;
    }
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
