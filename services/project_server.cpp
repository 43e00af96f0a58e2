/*
 * Checks the project server's address once, on construction, and builds the page addresses from
 * the result. An address that fails leaves base_ empty, and that is the single mark of an
 * unconfigured server: page() then returns empty strings and hosts() says no. Configuration can
 * replace the built-in address, and both go through the same checks.
 */
#include "services/project_server.h"

#include <QStringList>
#include <QUrl>

#ifndef ZT_UPDATE_SERVER
#define ZT_UPDATE_SERVER ""
#endif

namespace zt::services {

namespace {

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // An address without a host, such as a mailto: link or a bare path, fails here.
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// Plain http can be read and changed on the way; only a server on this very
// machine (the tests' own) is trusted without it.
bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1"))
        return true;
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts.first() != QLatin1String("127"))
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        if (!ok || value < 0 || value > 255)
            return false;
    }
    return true;
}

bool isServerAddress(const QUrl& url)
{
    return isWebAddress(url)
           && (url.scheme().toLower() == QLatin1String("https") || isLoopback(url.host()));
}

int effectivePort(const QUrl& url)
{
    // port() returns its argument when the address names no port, so for https a missing port
    // equals an explicit 443.
    return url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80);
}

}  // namespace

ProjectServer::ProjectServer(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // A query or fragment would end up in front of the paths that page() appends; an address with
    // a user name or password is refused as well.
    if (!isServerAddress(url) || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return;
    base_ = url.toString(QUrl::FullyEncoded);
    // The appended paths begin with "/", so a base ending in "/app/" must become "/app" to avoid a
    // double slash.
    while (base_.endsWith(QLatin1Char('/')))
        base_.chop(1);
}

QString ProjectServer::builtInAddress()
{
    return QStringLiteral(ZT_UPDATE_SERVER);
}

ProjectServer ProjectServer::fromConfig(const storage::ConfigStore& config)
{
    const QString override = config.value(kServerAddressKey).trimmed();
    // A non-empty override that fails the checks leaves the server unconfigured; there is no
    // return to the built-in address.
    return ProjectServer(override.isEmpty() ? builtInAddress() : override);
}

bool ProjectServer::hosts(const QString& url) const
{
    if (!isConfigured())
        return false;
    const QUrl own(base_);
    const QUrl other(url.trimmed(), QUrl::StrictMode);
    // The path is not compared, so an address outside base_'s own path still counts as hosted.
    return isWebAddress(other) && other.userInfo().isEmpty()
           && other.scheme().compare(own.scheme(), Qt::CaseInsensitive) == 0
           && other.host().compare(own.host(), Qt::CaseInsensitive) == 0
           && effectivePort(other) == effectivePort(own);
}

QString ProjectServer::webLanguage(const QString& languageCode)
{
    return languageCode.compare(QLatin1String("PL"), Qt::CaseInsensitive) == 0 ? QStringLiteral("pl")
                                                                                 : QStringLiteral("en");
}

QString ProjectServer::page(const QString& path) const
{
    return isConfigured() ? base_ + path : QString();
}

QString ProjectServer::versionInfoUrl(const QString& languageCode) const
{
    return page(QStringLiteral("/zt-%1-versioninfo.txt").arg(webLanguage(languageCode)));
}

QString ProjectServer::downloadPage(const QString& languageCode, bool portable, const ProgramVersion& version) const
{
    const QString path = webLanguage(languageCode) == QLatin1String("pl") ? QStringLiteral("/pl/pobierz.php")
                                                                          : QStringLiteral("/en/download.php");
    return page(path + QStringLiteral("?check_program_id=%1&current_version=%2")
                           .arg(portable ? 2 : 1)
                           .arg(version.threePartText()));
}

QString ProjectServer::homePage(const QString& languageCode) const
{
    return page(QStringLiteral("/%1/").arg(webLanguage(languageCode)));
}

QString ProjectServer::contactPage(const QString& languageCode) const
{
    return page(webLanguage(languageCode) == QLatin1String("pl") ? QStringLiteral("/pl/kontakt.php")
                                                                 : QStringLiteral("/en/contact.php"));
}

QString ProjectServer::supportPage(const QString& languageCode) const
{
    return page(webLanguage(languageCode) == QLatin1String("pl") ? QStringLiteral("/pl/dotacje.php")
                                                                 : QStringLiteral("/en/donate.php"));
}

}  // namespace zt::services
