/*
 * Moves text files between disk and lists of lines. Reading cuts the bytes at a NUL, strips the
 * byte-order mark, leaves the encoding to decodeFileText and then splits. Writing builds the full
 * content in memory and passes it through a temporary file, so a failure before the commit leaves
 * the target alone.
 */
#include "storage/text_file.h"

#include "storage/text_decoding.h"

#include <QFile>
#include <QSaveFile>

namespace zt::storage {

namespace {

QStringList splitLines(const QString& text)
{
    QStringList lines;
    const QChar* const end = text.constEnd();
    const QChar* start = text.constBegin();
    const QChar* p = start;
    while (p != end) {
        const char16_t c = p->unicode();
        if (c == u'\r' || c == u'\n') {
            lines.append(QString(start, p - start));
            // CR LF is stepped over as one break; the end check comes before p[1] is read.
            // "a\r\n\nb" gives "a", "" and "b".
            p += (c == u'\r' && p + 1 != end && p[1] == u'\n') ? 2 : 1;
            start = p;
        } else {
            ++p;
        }
    }
    if (start != end)
        lines.append(QString(start, end - start));
    return lines;
}

}  // namespace

QStringList readLines(const QString& path, bool* ok)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return {};
    }
    QByteArray bytes = file.readAll();
    // Checked after readAll, which returns what it got even on an error; the lines may then be
    // partial while ok is false.
    if (ok)
        *ok = file.error() == QFileDevice::NoError;
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // A byte-order mark from an editor is not part of the first line.
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (marked)
        bytes.remove(0, 3);
    return splitLines(decodeFileText(bytes, marked));
}

bool writeLines(const QString& path, const QStringList& lines, FileAccess access, QString* error)
{
    QSaveFile file(path);
    // Without this, a folder that refuses the temporary file could lead to writing straight into
    // the target.
    file.setDirectWriteFallback(false);
    const auto failed = [&file, error] {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return failed();
    // Restricted before any content is written, so the text is not exposed through wider
    // permissions in the meantime.
    if (access == FileAccess::OwnerOnly
        && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failed();
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    if (file.write(bytes) != bytes.size())
        return failed();
    // Buffered data may fail only here, so a successful write alone does not mean the file was
    // replaced.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace zt::storage
