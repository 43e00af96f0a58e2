/*
 * Normalises a downloaded body into lines once, in the constructor, so that each lookup is a plain
 * scan of lines_.
 */
#include "services/version_info.h"

#include "storage/windows1250.h"

#include <QStringDecoder>

namespace zt::services {

QString bodyText(const QByteArray& body)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(body);
    if (!utf8.hasError())
        return text;
    return storage::decodeWindows1250(body);
}

VersionInfoDocument::VersionInfoDocument(const QByteArray& body)
{
    QString text = bodyText(body);
    // CR LF has to be folded before lone CR; in the reverse order each CR LF would turn into two
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines_ = text.split(QLatin1Char('\n'));
}

QString VersionInfoDocument::value(const QString& key) const
{
    for (const QString& line : lines_) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Only the key side is trimmed: " Channel = beta" answers to "channel" with " beta", its
        // leading blank kept.
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

}  // namespace zt::services
