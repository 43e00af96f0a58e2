#pragma once
// The update check: asks the project's server for the version information
// file, compares the newest version with the running one and says which
// message the window shows. The program never downloads anything itself.
#include "i18n/catalogue.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "services/program_version.h"
#include "services/project_server.h"
#include "storage/config_store.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace zt::services {

// What fetching and comparing found.
struct UpdateAnswer {
    bool error = false;
    bool updateAvailable = false;
    QString info;  // the news about the new version
};

struct UpdateMessage {
    enum class Kind {
        None,       // nothing to show
        Failure,    // warning, OK: the check failed (manual checks only)
        NewVersion, // question, Yes/No: Yes opens `downloadPage`
        UpToDate,   // information, OK (manual checks only)
    };
    Kind kind = Kind::None;
    QString text;
    QString downloadPage;
};

class UpdateCheck {
public:
    // Reads the last-check file of `configFolder` (start-up). `http`, `clock`
    // must outlive the check.
    UpdateCheck(platform::HttpClient& http, const platform::Clock& clock, const QString& configFolder,
                ProgramVersion version = ProgramVersion());

    // The automatic check at start is wanted: key "000010" is absent or "1",
    // the server is configured and a week passed since the last check.
    bool automaticCheckDue(const storage::ConfigStore& config) const;

    using Finished = std::function<void(const UpdateMessage& message)>;

    // Writes today as the last check (before any network access, so a failed
    // check counts too), then asks the server without waiting for it:
    // `finished` runs later, from the event loop, with the message to show. An
    // automatic check shows only news of a new version. While an earlier check
    // waits for the server this does nothing and returns false.
    bool start(bool manual, const ProjectServer& server, const i18n::Catalogue& catalogue, bool portable,
               Finished finished);

    // Fetch and compare alone: the version information file of the language,
    // then, when its news are empty, the file named by "NewVersionInfoURL"
    // (only on the same server). `done` runs later, once.
    void fetchAndCompare(const ProjectServer& server, const QString& languageCode,
                         std::function<void(const UpdateAnswer& answer)> done);

    bool running() const { return running_; }
    QDateTime lastCheck() const { return lastCheck_; }
    const ProgramVersion& version() const { return version_; }

    // The longest news text shown; longer news are cut.
    static constexpr int kMaxInfoLength = 2000;

private:
    platform::HttpClient& http_;
    const platform::Clock& clock_;
    QString lastCheckPath_;
    ProgramVersion version_;
    QDateTime lastCheck_;
    bool running_ = false;
    // Callbacks still queued when the check is destroyed see it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zt::services
