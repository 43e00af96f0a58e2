// The picture files: the BMP layout byte for byte, and what a failed write
// reports and leaves behind.
#include "platform/linux/image_file_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <array>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using zt::platform::ScreenImage;
using zt::platform::linux_impl::FileImageWriter;

namespace {

// Writes small pictures through FileImageWriter and reads the files back. The BMP is checked field
// by field with le32 and then decoded by QImage; the other tests look at replacing a file, its
// permissions, the error text and what remains in the folder. Each test works in its own temporary
// directory, which is removed with its contents at the end. readAll returns an empty array when a
// file cannot be opened, so that case shows up as a failed size or prefix check.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads four bytes starting with the highest, so 4E 00 00 00 gives 78. The caller must make sure
// that at + 3 lies inside the array.
std::uint32_t le32(const QByteArray& bytes, int at)
{
    std::uint32_t value = 0;
    // The cast to an unsigned byte matters where char is signed: a byte of 0x80 or more would
    // otherwise set all the higher bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

TEST(BmpFile, IsBottomUpTwentyFourBitWithPaddedRows)
{
    // 3 x 2 BGRX with a wider pitch than needed, as X hands it over.
    const std::array<std::uint8_t, 2 * 16> pixels = {
        1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0xEE, 0xEE, 0xEE, 0xEE,
        11, 12, 13, 0, 14, 15, 16, 0, 17, 18, 19, 0, 0xEE, 0xEE, 0xEE, 0xEE,
    };
    // Width 3, height 2, 16 bytes per line and 4 per pixel; the 0xEE bytes at the end of each line
    // are padding that must not reach the file.
    const ScreenImage image{pixels.data(), 3, 2, 16, 4};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.bmp"));
    QString error;
    ASSERT_TRUE(FileImageWriter().writeBmp(image, path, &error)) << error.toStdString();

    const QByteArray file = readAll(path);
    // 54 is the 14-byte file header plus the 40-byte info header. A row has 3 * 3 = 9 bytes and is
    // padded to 12, the next multiple of four.
    ASSERT_EQ(file.size(), 54 + 2 * 12);
    EXPECT_TRUE(file.startsWith("BM"));
    EXPECT_EQ(le32(file, 2), 78u);   // file size
    EXPECT_EQ(le32(file, 10), 54u);  // pixel offset
    EXPECT_EQ(le32(file, 14), 40u);  // info header size
    EXPECT_EQ(le32(file, 18), 3u);
    EXPECT_EQ(le32(file, 22), 2u);   // positive height: bottom-up
    // The bit count has only 16 bits; the upper half of this read already belongs to the
    // compression field at offset 30.
    EXPECT_EQ(le32(file, 28) & 0xFFFF, 24u);
    EXPECT_EQ(le32(file, 30), 0u);   // uncompressed
    const QByteArray rows = file.mid(54);
    // The lower row comes first: 0B 0C 0D is the pixel 11, 12, 13. The length is given because the
    // literal contains zero bytes, where a plain C string would end.
    const QByteArray expected("\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\0\0\0"
                              "\x01\x02\x03\x04\x05\x06\x07\x08\x09\0\0\0", 24);
    EXPECT_EQ(rows, expected);

    // An independent reader sees the same picture the right way up.
    const QImage read(path);
    ASSERT_FALSE(read.isNull());
    // The source bytes 1, 2, 3 are blue, green and red, so red is 3.
    EXPECT_EQ(read.pixel(0, 0), qRgb(3, 2, 1));
    EXPECT_EQ(read.pixel(2, 1), qRgb(19, 18, 17));
}

TEST(ImageFiles, ReplaceAnExistingFileWhole)
{
    std::array<std::uint8_t, 64 * 64 * 4> pixels{};
    pixels.fill(0x80);
    const ScreenImage image{pixels.data(), 64, 64, 64 * 4, 4};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Image1.jpg"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Far longer than the new picture. If the file were overwritten without being cut, it would
    // end in x and not in the JPEG end marker checked below.
    old.write(QByteArray(100000, 'x'));
    old.close();

    FileImageWriter writer;
    QString error;
    ASSERT_TRUE(writer.writeJpeg(image, 85, path, &error)) << error.toStdString();
    const QByteArray written = readAll(path);
    EXPECT_TRUE(written.startsWith("\xFF\xD8"));
    EXPECT_TRUE(written.endsWith("\xFF\xD9"));
    // Hidden files are listed too, so a temporary file left beside the picture would be found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Image1.jpg")});
    // A picture of the screen is its owner's alone, whatever the umask and
    // the mode of the file it replaced.
    const mode_t umaskBefore = ::umask(022);
    ASSERT_TRUE(writer.writeBmp(image, path, &error)) << error.toStdString();
    ::umask(umaskBefore);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type and keeps the permission bits. With the umask of 022 a file
    // created in the usual way would show 0644.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(ImageFiles, FailedWriteGivesTheSystemTextAndLeavesNothing)
{
    std::array<std::uint8_t, 8 * 8 * 4> pixels{};
    const ScreenImage image{pixels.data(), 8, 8, 32, 4};
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A directory that bears the name of the picture, so the target itself cannot be replaced by a
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.jpg")));

    struct Case {
        const char* name;
        QString path;
        int errorCode;
    };
    const Case cases[] = {
        {"folder missing", dir.filePath(QStringLiteral("missing/shot.jpg")), ENOENT},
        {"file as folder", dir.filePath(QStringLiteral("plain/shot.jpg")), ENOTDIR},
        {"folder in the way", dir.filePath(QStringLiteral("taken.jpg")), EISDIR},
    };
    FileImageWriter writer;
    for (const Case& c : cases) {
        // Built at run time because the system's wording depends on the platform and the locale.
        const QString expected = QString::fromLocal8Bit(std::strerror(c.errorCode));
        // New strings in each round, so a text from the previous case cannot pass for this one.
        QString jpegError, bmpError;
        EXPECT_FALSE(writer.writeJpeg(image, 85, c.path, &jpegError)) << c.name;
        EXPECT_EQ(jpegError, expected) << c.name;
        EXPECT_FALSE(writer.writeBmp(image, c.path, &bmpError)) << c.name;
        EXPECT_EQ(bmpError, expected) << c.name;
    }
    // Only the two entries made above may remain: no partial picture and no temporary file from
    // the six failed writes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("plain"), QStringLiteral("taken.jpg")}));
}

}  // namespace
