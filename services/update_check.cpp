#include "services/update_check.h"

#include "services/last_check.h"
#include "services/version_info.h"

namespace zt::services {

UpdateCheck::UpdateCheck(platform::HttpClient& http, const platform::Clock& clock, const QString& configFolder,
                         ProgramVersion version)
    : http_(http)
    , clock_(clock)
    , lastCheckPath_(configFolder + QStringLiteral("/000002.cfg"))
    , version_(version)
    , lastCheck_(readLastCheck(lastCheckPath_))
{
}

bool UpdateCheck::automaticCheckDue(const storage::ConfigStore& config) const
{
    const QString key = QStringLiteral("000010");
    const bool on = !config.contains(key) || config.isOn(key);
    return on && ProjectServer::fromConfig(config).isConfigured() && weekSinceLastCheck(lastCheck_, clock_.now());
}

UpdateAnswer UpdateCheck::fetchAndCompare(const ProjectServer& server, const QString& languageCode)
{
    UpdateAnswer failed;
    failed.error = true;
    if (!server.isConfigured())
        return failed;

    const auto body = http_.get(server.versionInfoUrl(languageCode));
    if (!body)
        return failed;
    const VersionInfoDocument document(*body);
    const auto latest = announcedVersionNumber(document.value(QStringLiteral("LatestVersion")));
    if (!latest)
        return failed;

    UpdateAnswer answer;
    answer.info = document.value(QStringLiteral("NewVersionInfo"));
    const QString infoUrl = document.value(QStringLiteral("NewVersionInfoURL")).trimmed();
    if (answer.info.trimmed().isEmpty() && !infoUrl.isEmpty()) {
        // The address comes from the server's answer: it may not send the
        // program to any other host.
        if (!server.hosts(infoUrl))
            return failed;
        const auto infoBody = http_.get(infoUrl);
        if (!infoBody)
            return failed;
        answer.info = bodyText(*infoBody);
    }
    if (answer.info.size() > kMaxInfoLength)
        answer.info = answer.info.left(kMaxInfoLength) + QStringLiteral("…");
    answer.updateAvailable = version_.number() < *latest;
    return answer;
}

UpdateMessage UpdateCheck::check(bool manual, const ProjectServer& server, const i18n::Catalogue& catalogue,
                                 bool portable)
{
    UpdateMessage message;
    if (running_)
        return message;
    running_ = true;

    const QDate today = clock_.now().date();
    writeLastCheck(lastCheckPath_, today);
    lastCheck_ = QDateTime(today, QTime(0, 0, 1, 100));

    const QString code = catalogue.languageCode();
    const UpdateAnswer answer = fetchAndCompare(server, code);
    running_ = false;

    using Kind = UpdateMessage::Kind;
    if (answer.error) {
        if (manual) {
            message.kind = Kind::Failure;
            message.text = catalogue.text(QStringLiteral("001371")) + QStringLiteral("\n\n")
                           + catalogue.text(QStringLiteral("001372"));
        }
    } else if (answer.updateAvailable) {
        message.kind = Kind::NewVersion;
        message.text = answer.info + QStringLiteral("\n\n") + catalogue.text(QStringLiteral("001374"));
        message.downloadPage = server.downloadPage(code, portable, version_);
    } else if (manual) {
        message.kind = Kind::UpToDate;
        message.text = catalogue.text(QStringLiteral("001370"));
    }
    return message;
}

}  // namespace zt::services
