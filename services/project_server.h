#pragma once
// The project's web server. The update check's files, the download page and
// the help menu's web pages all live there, and the program contacts no other
// host. Its address comes from the build (empty until the project has a
// server) and may be overridden by a configuration key the options dialog
// does not show (mirrors, tests).
#include "services/program_version.h"
#include "storage/config_store.h"

#include <QString>

namespace zt::services {

// Configuration key of the override: an address like "https://example.org".
inline const QString kServerAddressKey = QStringLiteral("000090");
// Configuration key of the suggestions mailbox shown in the about box.
inline const QString kSuggestionsMailboxKey = QStringLiteral("000091");

class ProjectServer {
public:
    // `address`: https (plain http only for a loopback host such as
    // 127.0.0.1), a host, optionally a port and a path; anything else leaves
    // the server unconfigured.
    explicit ProjectServer(const QString& address = QString());
    // The build's address, overridden by a non-empty configuration value.
    static ProjectServer fromConfig(const storage::ConfigStore& config);
    static QString builtInAddress();

    bool isConfigured() const { return !base_.isEmpty(); }
    // "http(s)://host[:port][/path]" without a final "/"; empty when unconfigured.
    QString base() const { return base_; }
    // True when `url` has this server's scheme, host and port.
    bool hosts(const QString& url) const;

    // "pl" for the language code "PL", "en" for every other one.
    static QString webLanguage(const QString& languageCode);

    // The addresses below are empty while the server is unconfigured.
    QString versionInfoUrl(const QString& languageCode) const;
    // The query carries 2 in portable mode and 1 otherwise, and the version in three parts.
    QString downloadPage(const QString& languageCode, bool portable, const ProgramVersion& version) const;
    QString homePage(const QString& languageCode) const;
    QString contactPage(const QString& languageCode) const;
    QString supportPage(const QString& languageCode) const;

private:
    QString page(const QString& path) const;
    QString base_;
};

}  // namespace zt::services
