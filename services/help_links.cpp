/*
 * Turns a language code or a catalogue into the strings the help functions need. Codes are
 * upper-cased before comparing, and a code without its own entry gets the English file name or
 * subject. The functions hold no state and open nothing themselves.
 */
#include "services/help_links.h"

#include <QRegularExpression>
#include <QUrl>

namespace zt::services {

QString licenceFileName(const QString& languageCode)
{
    const QString code = languageCode.toUpper();
    if (code == QLatin1String("PL"))
        return QStringLiteral("Licencja.txt");
    if (code == QLatin1String("NL"))
        return QStringLiteral("Licentie.txt");
    if (code == QLatin1String("ES"))
        return QStringLiteral("Licencia.txt");
    if (code == QLatin1String("FR"))
        return QStringLiteral("Licence.txt");
    if (code == QLatin1String("DE"))
        return QStringLiteral("Lizenz.txt");
    return QStringLiteral("License.txt");
}

QString changeLogFileName(const QString& languageCode)
{
    return languageCode.toUpper() == QLatin1String("PL") ? QStringLiteral("Changelog-pl.txt")
                                                         : QStringLiteral("Changelog-en.txt");
}

QString helpMessageText(const i18n::Catalogue& catalogue)
{
    return catalogue.text(QStringLiteral("001615")) + QLatin1Char('\n') + catalogue.text(QStringLiteral("001616"));
}

QString suggestionsMailto(const QString& mailbox, const QString& languageCode)
{
    // The mailbox goes into the link unencoded, so characters that would start a query or add a
    // field (?, &, /, :) are refused, as are spaces and a second @.
    static const QRegularExpression address(QStringLiteral("^[^@\\s?&/:]+@[^@\\s?&/:]+$"));
    const QString box = mailbox.trimmed();
    if (!address.match(box).hasMatch())
        return {};
    const QString subject = languageCode.toUpper() == QLatin1String("PL")
                                ? QStringLiteral("Propozycje do programu Zentor Timer")
                                : QStringLiteral("Zentor Timer program suggestions");
    // Encoding turns the subject's spaces into %20; its result is plain ASCII, so fromLatin1 loses
    // nothing.
    return QStringLiteral("mailto:") + box + QStringLiteral("?subject=")
           + QString::fromLatin1(QUrl::toPercentEncoding(subject));
}

}  // namespace zt::services
