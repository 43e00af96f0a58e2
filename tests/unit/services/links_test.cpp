// Addresses on the project's server, the reminder's page, help files and mail.
#include "services/help_links.h"
#include "services/project_server.h"
#include "services/start_counter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zt::services;

namespace {

// Checks the addresses and file names the program hands out: pages on the project server, the
// reminder's donation page, licence and change log files and the suggestions mail. A ProjectServer
// accepts or refuses its base address when built, and a refused one gives empty addresses. The
// reminder combines that server with texts from a catalogue, which this helper writes to a file
// and loads. Language codes are matched without regard to case, and a language without its own
// page or file gets the English one.
zt::i18n::Catalogue catalogueWith(const QString& code, const QByteArray& english)
{
    // Static, so the folder lasts until the program ends; each call writes the same file anew.
    static QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("000001.en")));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(english);
    // Closing flushes the text to disk; load opens the file by its path and could otherwise find
    // it incomplete.
    file.close();
    zt::i18n::Catalogue catalogue;
    catalogue.load(dir.path(), code);
    return catalogue;
}

}  // namespace

TEST(ProjectServerTest, AddressesFollowTheLanguageAndAnEmptyServerGivesNone)
{
    const ProjectServer server(QStringLiteral("https://zt.example.org/"));
    const ProgramVersion version(QStringLiteral("1.6.0.12"));
    EXPECT_EQ(server.versionInfoUrl(QStringLiteral("PL")), QStringLiteral("https://zt.example.org/zt-pl-versioninfo.txt"));
    EXPECT_EQ(server.versionInfoUrl(QStringLiteral("DE")), QStringLiteral("https://zt.example.org/zt-en-versioninfo.txt"));
    EXPECT_EQ(server.downloadPage(QStringLiteral("pl"), false, version),
              QStringLiteral("https://zt.example.org/pl/pobierz.php?check_program_id=1&current_version=1.6.0"));
    EXPECT_EQ(server.downloadPage(QStringLiteral("NL"), true, version),
              QStringLiteral("https://zt.example.org/en/download.php?check_program_id=2&current_version=1.6.0"));
    EXPECT_EQ(server.homePage(QStringLiteral("DE")), QStringLiteral("https://zt.example.org/en/"));

    // Plain http only on this machine: anywhere else it can be read and changed on the way.
    for (const char* address : {"", "ftp://zt.example.org", "file:///tmp", "zt.example.org", "https://u:p@host/",
                                "http://zt.example.org", "http://127.evil.example", "http://128.0.0.1",
                                "http://127.0.0.1.example"}) {
        const ProjectServer none{QString::fromLatin1(address)};
        EXPECT_FALSE(none.isConfigured()) << address;
        EXPECT_TRUE(none.versionInfoUrl(QStringLiteral("EN")).isEmpty());
        EXPECT_TRUE(none.contactPage(QStringLiteral("EN")).isEmpty());
    }
    // The build leaves the server out unless the packager sets it.
    zt::storage::ConfigStore config;
    // Only the bases are compared, because the built-in address may be empty and the server then
    // not configured.
    EXPECT_EQ(ProjectServer::fromConfig(config).base(), ProjectServer(ProjectServer::builtInAddress()).base());
    config.set(kServerAddressKey, QStringLiteral("http://127.0.0.1:8080/mirror"));
    // The base had no slash at its end, so one is put between "mirror" and the file name.
    EXPECT_EQ(ProjectServer::fromConfig(config).versionInfoUrl(QStringLiteral("EN")),
              QStringLiteral("http://127.0.0.1:8080/mirror/zt-en-versioninfo.txt"));
    // All of 127.x.x.x counts as this machine, and so do localhost and ::1. Scheme and host may be
    // in any letter case.
    for (const char* loopback : {"http://localhost:8080", "http://127.5.6.7", "http://[::1]:81/x", "HTTPS://Zt.Example.org"})
        EXPECT_TRUE(ProjectServer(QString::fromLatin1(loopback)).isConfigured()) << loopback;
}

TEST(ProjectServerTest, OnlyItsOwnHostAndPortAreHosted)
{
    const ProjectServer server(QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_TRUE(server.hosts(QStringLiteral("http://127.0.0.1:8080/news.txt")));
    // The host is the same but the port is not, so it is another server.
    EXPECT_FALSE(server.hosts(QStringLiteral("http://127.0.0.1:8081/news.txt")));
    EXPECT_FALSE(server.hosts(QStringLiteral("http://evil.example/news.txt")));
    EXPECT_FALSE(server.hosts(QStringLiteral("file:///etc/passwd")));
    // Another scheme on the same host and port is another server.
    EXPECT_FALSE(server.hosts(QStringLiteral("https://127.0.0.1:8080/news.txt")));
    EXPECT_FALSE(server.hosts(QStringLiteral("ftp://127.0.0.1:8080/news.txt")));
    const ProjectServer secure(QStringLiteral("https://a.org"));
    // 443 is the default port of https, so naming it changes nothing, and neither does the case of
    // the host.
    EXPECT_TRUE(secure.hosts(QStringLiteral("https://A.org:443/x")));
    EXPECT_FALSE(secure.hosts(QStringLiteral("http://a.org:443/x")));
    EXPECT_FALSE(secure.hosts(QStringLiteral("http://a.org/x")));
}

TEST(ReminderQuestionTest, OpensAPageOnTheProjectServerOnly)
{
    // Each line is a six-digit code followed directly by its text. 001398 holds the page address,
    // here on a foreign host.
    const auto catalogue = catalogueWith(QStringLiteral("EN"), "001398https://elsewhere.example/donate\r\n001399Support\r\n"
                                                                "001392a\r\n001393b\r\n001394c\r\n");
    // Without a server there is no page to open, so no question is asked at all.
    EXPECT_EQ(reminderQuestion(catalogue, ProjectServer()), std::nullopt);
    const auto question = reminderQuestion(catalogue, ProjectServer(QStringLiteral("https://zt.example.org")));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->caption, QStringLiteral("Support"));
    EXPECT_EQ(question->text, QStringLiteral("a\n\nb\n\nc"));
    // The foreign address is dropped in favour of the donation page on the project server, in the
    // catalogue's language.
    EXPECT_EQ(question->page, QStringLiteral("https://zt.example.org/en/donate.php"));

    // An address on the project's own host is used as the catalogue gives it.
    const auto own = catalogueWith(QStringLiteral("EN"), "001398https://zt.example.org/thanks\r\n");
    EXPECT_EQ(reminderQuestion(own, ProjectServer(QStringLiteral("https://zt.example.org")))->page,
              QStringLiteral("https://zt.example.org/thanks"));
}

TEST(HelpLinksTest, FilesByLanguageAndTheSuggestionsMail)
{
    struct Case {
        const char* code;
        const char* licence;
        const char* changeLog;
    };
    // Licences have names of their own in several languages, change logs only in Polish; the rest
    // get the English file. "nl" is in lower case to show that case does not matter.
    const Case cases[] = {
        {"PL", "Licencja.txt", "Changelog-pl.txt"}, {"EN", "License.txt", "Changelog-en.txt"},
        {"nl", "Licentie.txt", "Changelog-en.txt"}, {"ES", "Licencia.txt", "Changelog-en.txt"},
        {"FR", "Licence.txt", "Changelog-en.txt"},  {"DE", "Lizenz.txt", "Changelog-en.txt"},
        {"IT", "License.txt", "Changelog-en.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(licenceFileName(QString::fromLatin1(c.code)), QString::fromLatin1(c.licence)) << c.code;
        EXPECT_EQ(changeLogFileName(QString::fromLatin1(c.code)), QString::fromLatin1(c.changeLog)) << c.code;
    }
    EXPECT_EQ(suggestionsMailto(QStringLiteral("ideas@zt.example.org"), QStringLiteral("PL")),
              QStringLiteral("mailto:ideas@zt.example.org?subject=Propozycje%20do%20programu%20Zentor%20Timer"));
    EXPECT_EQ(suggestionsMailto(QStringLiteral("ideas@zt.example.org"), QStringLiteral("EN")),
              QStringLiteral("mailto:ideas@zt.example.org?subject=Zentor%20Timer%20program%20suggestions"));
    // A question mark in the address would start the mail's header fields and could add a
    // recipient, so no link is made.
    EXPECT_EQ(suggestionsMailto(QStringLiteral("x@y?cc=z@w"), QStringLiteral("EN")), QString());
    EXPECT_EQ(suggestionsMailto(QString(), QStringLiteral("EN")), QString());
}
