/*
 * Runs one update check at a time: records the day, fetches the version file and perhaps a second
 * file with the news, and turns the outcome into one message. start() guards itself with running_
 * and wraps fetchAndCompare(), which touches neither running_ nor the last-check day and so can be
 * used alone. The network callbacks hold a weak pointer to alive_ and drop the answer if the
 * object is gone.
 */
#include "services/update_check.h"

#include "services/last_check.h"
#include "services/version_info.h"

#include <QCoreApplication>

namespace zt::services {

// lastCheck_ is read through lastCheckPath_, so the path must stay declared before it in the
// class.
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
    // A missing key means on; isOn() is asked only when the key exists.
    const bool on = !config.contains(key) || config.isOn(key);
    return on && ProjectServer::fromConfig(config).isConfigured() && weekSinceLastCheck(lastCheck_, clock_.now());
}

namespace {

// Runs `call` from the event loop, so every answer arrives the same way
// whether or not the network was asked.
void later(std::function<void()> call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

UpdateAnswer failure()
{
    UpdateAnswer failed;
    failed.error = true;
    return failed;
}

}  // namespace

void UpdateCheck::fetchAndCompare(const ProjectServer& server, const QString& languageCode,
                                  std::function<void(const UpdateAnswer& answer)> done)
{
    if (!server.isConfigured()) {
        later([done = std::move(done)] { done(failure()); });
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    // The server is captured by value because the reply may come after the caller's object has
    // gone; alive must be tested before any member is used.
    http_.get(server.versionInfoUrl(languageCode), [this, alive, server, done = std::move(done)](
                                                       std::optional<QByteArray> body) {
        if (alive.expired())
            return;
        if (!body) {
            done(failure());
            return;
        }
        const VersionInfoDocument document(*body);
        const auto latest = announcedVersion(document.value(QStringLiteral("LatestVersion")));
        if (!latest) {
            done(failure());
            return;
        }
        // Shared because finish and the second request's callback both work on it after this
        // callback has returned.
        auto answer = std::make_shared<UpdateAnswer>();
        answer->updateAvailable = version_.parts() < *latest;
        answer->info = document.value(QStringLiteral("NewVersionInfo"));
        const auto finish = [answer, done] {
            // Cut news end up at 2001 characters, one over the limit, because of the ellipsis.
            if (answer->info.size() > kMaxInfoLength)
                answer->info = answer->info.left(kMaxInfoLength) + QStringLiteral("…");
            done(*answer);
        };
        const QString infoUrl = document.value(QStringLiteral("NewVersionInfoURL")).trimmed();
        // News in the first file win; with neither news nor an address, the answer goes out with
        // blank news.
        if (!answer->info.trimmed().isEmpty() || infoUrl.isEmpty()) {
            finish();
            return;
        }
        // The address comes from the server's answer: it may not send the
        // program to any other host, nor to another scheme or port of it.
        if (!server.hosts(infoUrl)) {
            done(failure());
            return;
        }
        http_.get(infoUrl, [alive, answer, finish, done](std::optional<QByteArray> infoBody) {
            if (alive.expired())
                return;
            if (!infoBody) {
                // A failed second fetch discards the version comparison too, so the whole check
                // counts as failed.
                done(failure());
                return;
            }
            answer->info = bodyText(*infoBody);
            finish();
        });
    });
}

bool UpdateCheck::start(bool manual, const ProjectServer& server, const i18n::Catalogue& catalogue, bool portable,
                        Finished finished)
{
    if (running_)
        return false;
    running_ = true;

    const QDate today = clock_.now().date();
    writeLastCheck(lastCheckPath_, today);
    // Same time of day as readLastCheck() gives, so the next check falls due at the same moment
    // with or without a restart.
    lastCheck_ = QDateTime(today, QTime(0, 0, 1, 100));

    // The language may change while the server is asked; the message is in
    // the one the check started in.
    const QString code = catalogue.languageCode();
    const QString failedText = catalogue.text(QStringLiteral("001371")) + QStringLiteral("\n\n")
                               + catalogue.text(QStringLiteral("001372"));
    const QString downloadQuestion = catalogue.text(QStringLiteral("001374"));
    const QString upToDateText = catalogue.text(QStringLiteral("001370"));
    const QString downloadPage = server.downloadPage(code, portable, version_);

    const std::weak_ptr<bool> alive = alive_;
    fetchAndCompare(server, code, [=, this, finished = std::move(finished)](const UpdateAnswer& answer) {
        if (alive.expired())
            return;
        // Cleared before finished() runs, so that callback may start another check.
        running_ = false;
        UpdateMessage message;
        using Kind = UpdateMessage::Kind;
        if (answer.error) {
            if (manual) {
                message.kind = Kind::Failure;
                message.text = failedText;
            }
        } else if (answer.updateAvailable) {
            message.kind = Kind::NewVersion;
            message.text = answer.info + QStringLiteral("\n\n") + downloadQuestion;
            message.downloadPage = downloadPage;
        } else if (manual) {
            message.kind = Kind::UpToDate;
            message.text = upToDateText;
        }
        // Called even when the kind is None, so the caller also learns that a silent automatic
        // check has ended.
        finished(message);
    });
    return true;
}

}  // namespace zt::services
