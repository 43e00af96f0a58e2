/*
 * Checks text files as lists of lines, down to encoding, permissions and behaviour on failure. The
 * reading tests put raw bytes into a TempFolder and compare the lines; the writing tests look at
 * the saved bytes, read them back or inspect the folder. The reader gets no hint about the
 * encoding, so byte pairs that fit both UTF-8 and the Polish Windows code page are tested from
 * both sides.
 */
#include "storage/text_file.h"
#include "temp_folder.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using zt::storage::FileAccess;
using zt::storage::readLines;
using zt::storage::writeLines;

namespace {

// The content of a file and the lines expected from it. The name becomes part of the test's name,
// so it must be unique and made of letters, digits or underscores.
struct LineCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

class ReadLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadLinesTest, SplitsAsWritten)
{
    TempFolder folder;
    // Starts as false, so the reader has to report success itself, for an empty file too.
    bool ok = false;
    EXPECT_EQ(readLines(folder.write(QStringLiteral("f"), GetParam().bytes), &ok), GetParam().lines);
    EXPECT_TRUE(ok);
}

const QString a = QStringLiteral("a");
const QString b = QStringLiteral("b");
const QString c = QStringLiteral("c");

// CR LF is one break, a lone CR or LF one each, so "a\n\rb" has an empty line in the middle. A
// final break closes the last line without opening another. The NUL case passes its length, 9
// bytes, because the array would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, ReadLinesTest,
    ::testing::Values(
        LineCase{"CrLf", "a\r\nb\r\n", {a, b}},
        LineCase{"NoFinalBreak", "a\r\nb", {a, b}},
        LineCase{"LoneCrAndLoneLf", "a\rb\nc", {a, b, c}},
        LineCase{"LfCrIsTwoBreaks", "a\n\rb", {a, QString(), b}},
        LineCase{"TwoFinalBreaksGiveOneEmptyLine", "a\r\n\r\n", {a, QString()}},
        LineCase{"OnlyABreak", "\r\n", {QString()}},
        LineCase{"Empty", "", {}},
        LineCase{"NulEndsTheText", QByteArray("a\r\nb\0c\r\nd", 9), {a, b}},
        LineCase{"ByteOrderMarkIsNotText", "\xEF\xBB\xBF" "a\r\n", {a}},
        LineCase{"BlanksKept", " a \r\n", {QStringLiteral(" a ")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadLines, DecodesUtf8AndWindowsFilesWithoutLosingBytes)
{
    TempFolder folder;
    const QString polish = QStringLiteral("Zażółć gęślą jaźń");
    EXPECT_EQ(readLines(folder.write(QStringLiteral("utf8"), polish.toUtf8())), QStringList{polish});
    // The same words as a Polish Windows editor saves them.
    EXPECT_EQ(readLines(folder.write(QStringLiteral("cp1250"), "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1")),
              QStringList{polish});
    // Bytes the code page leaves undefined still come through as characters.
    const QStringList undefined = readLines(folder.write(QStringLiteral("undef"), "\x81\x83\x88\x90\x98"));
    ASSERT_EQ(undefined.size(), 1);
    // Each such byte becomes the character with the same number, for example 0x81 gives U+0081.
    EXPECT_EQ(undefined.first(), QString::fromUcs4(U"\u0081\u0083\u0088\u0090\u0098"));
}

// Some pairs of Polish capitals in the Windows code page happen to be valid
// UTF-8 as well; a text of such capitals must still read as Polish.
TEST(ReadLines, WindowsPolishCapitalsThatLookLikeUtf8)
{
    // The bytes 0xD3 0xA3 are ÓŁ in the code page and also the UTF-8 form of U+04E3; here the
    // Polish reading must win. One literal is split after \xAF because the C behind it would be
    // taken as another hex digit.
    const struct {
        QByteArray cp1250;
        const char16_t* text;
    } cases[] = {
        {"P\xD3\xA3NOC", u"PÓŁNOC"},
        {"M\xCA\xAF" "CZYZNA", u"MĘŻCZYZNA"},
        {"WI\xCA\x8F", u"WIĘŹ"},
        {"N\xD3\xAF", u"NÓŻ"},
        {"P\xD3\x8FNO", u"PÓŹNO"},
        {"G\xCA\x8C", u"GĘŚ"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(readLines(folder.write(QStringLiteral("f"), c.cp1250)), QStringList{text});
    }
    // A scheme from Windows: the message and the sound file of an alarm.
    EXPECT_EQ(readLines(folder.write(QStringLiteral("s.sch"),
                                     "000002Budzik: P\xD3\xA3NOC\r\n000003C:\\Muzyka\\dzwonek.wav\r\n")),
              (QStringList{QStringLiteral("000002Budzik: ") + QString::fromUtf16(u"PÓŁNOC"),
                           QStringLiteral("000003C:\\Muzyka\\dzwonek.wav")}));
}

TEST(ReadLines, Utf8WrittenByTheProgramReadsBackAsWritten)
{
    // The counterpart to the Polish capitals: кӣ ends in the same bytes 0xD3 0xA3, but after
    // another Cyrillic letter, and must stay UTF-8. A rule that goes by the pair alone would break
    // one of the two tests.
    const char16_t* texts[] = {
        u"Zażółć gęślą jaźń",
        u"PÓŁNOC",
        u"MĘŻCZYZNA, WIĘŹ, NÓŻ",
        u"Kraków",
        u"ósmy",
        u"Café crème",
        u"Привет, мир",
        u"кӣ",
        u"Ελληνικά",
        u"Δt = 5 s",
        u"日本語のテキスト",
        u"Done 😀",
        u"C:\\Użytkownicy\\Łukasz\\Muzyka\\dzwonek.mp3",
        u"/home/łukasz/Obrazy/zrzut %D.jpg",
    };
    TempFolder folder;
    QStringList all;
    for (const char16_t* t : texts) {
        const QString text = QString::fromUtf16(t);
        SCOPED_TRACE(text.toStdString());
        all.append(text);
        ASSERT_TRUE(writeLines(folder.path(QStringLiteral("f")), {text}));
        EXPECT_EQ(readLines(folder.path(QStringLiteral("f"))), QStringList{text});
    }
    // All texts in one file must read back as well, so mixing scripts may not change how any line
    // is decoded.
    ASSERT_TRUE(writeLines(folder.path(QStringLiteral("all")), all));
    EXPECT_EQ(readLines(folder.path(QStringLiteral("all"))), all);
}

TEST(ReadLines, MissingFileIsReported)
{
    TempFolder folder;
    // Starts as true, so the reader has to clear it. The empty list alone would look the same as
    // an empty file.
    bool ok = true;
    EXPECT_TRUE(readLines(folder.path(QStringLiteral("missing")), &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST(WriteLines, WritesUtf8WithCrLfAfterEveryLine)
{
    TempFolder folder;
    // The empty string in the middle must come out as a bare CR LF.
    ASSERT_TRUE(writeLines(folder.path(QStringLiteral("f")), {QStringLiteral("Español"), QString(), QStringLiteral("x")}));
    EXPECT_EQ(folder.read(QStringLiteral("f")), QByteArray("Espa\xC3\xB1ol\r\n\r\nx\r\n"));
    // An empty list still creates the file, with no bytes in it.
    ASSERT_TRUE(writeLines(folder.path(QStringLiteral("empty")), {}));
    EXPECT_TRUE(QFileInfo::exists(folder.path(QStringLiteral("empty"))));
    EXPECT_EQ(folder.read(QStringLiteral("empty")), QByteArray());
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    // A failed stat fails the calling test but does not stop it; the zeroed structure then gives
    // mode 0.
    EXPECT_EQ(stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

TEST(WriteLines, OwnerOnlyFilesAreMode0600)
{
    TempFolder folder;
    ASSERT_TRUE(writeLines(folder.path(QStringLiteral("secret")), {QStringLiteral("x")}, FileAccess::OwnerOnly));
    EXPECT_EQ(modeOf(folder.path(QStringLiteral("secret"))), mode_t(0600));
    // Replacing a file that others could read must not keep it readable.
    const QString shared = folder.write(QStringLiteral("shared"), "old");
    // chmod sets the mode outright, so the starting point does not depend on the umask.
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 0644), 0);
    ASSERT_TRUE(writeLines(shared, {QStringLiteral("x")}, FileAccess::OwnerOnly));
    EXPECT_EQ(modeOf(shared), mode_t(0600));
}

TEST(WriteLines, FailureReportedWhenTheFolderCannotHoldTheFile)
{
    TempFolder folder;
    // A regular file cannot serve as a folder, so the write has to fail, and the file in the way
    // must keep its content.
    const QString notAFolder = folder.write(QStringLiteral("plain"), "x");
    EXPECT_FALSE(writeLines(notAFolder + QStringLiteral("/f"), {QStringLiteral("x")}));
    EXPECT_EQ(folder.read(QStringLiteral("plain")), QByteArray("x"));
}

// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit {
public:
    // Saves the old settings and lowers the soft limit alone. The hard limit stays, which is what
    // allows the destructor to raise the soft one again.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error that writeLines can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so the signal is not active again while the low
        // limit still applies.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(WriteLines, FailedWriteLeavesTheOldFile)
{
    TempFolder folder;
    const QString path = folder.write(QStringLiteral("cfg"), "old\r\n");
    // 1000 lines of 100 characters and a CR LF make 102000 bytes, far above the limit of 4096, so
    // the write cannot finish.
    const QStringList big(1000, QString(100, u'x'));
    {
        // The inner block lifts the limit before the checks below, as it applies to every file the
        // process writes.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(writeLines(path, big));
    }
    EXPECT_EQ(folder.read(QStringLiteral("cfg")), QByteArray("old\r\n"));
    // The old file must be the only one left, so a partly written helper file would fail the test.
    EXPECT_EQ(QDir(folder.path(QString())).entryList(QDir::Files), QStringList{QStringLiteral("cfg")});
}

}  // namespace
