// Version numbers and the version information document.
#include "services/program_version.h"
#include "services/version_info.h"

#include <gtest/gtest.h>

using namespace zt::services;

TEST(VersionNumberTest, AnnouncedVersionsNeedFourPartsFromZeroTo999)
{
    struct Case {
        const char* text;
        std::optional<VersionParts> parts;
    };
    const Case cases[] = {
        {"1.6.0.12", VersionParts{1, 6, 0, 12}},
        {"999.999.999.999", VersionParts{999, 999, 999, 999}},
        {"1.6.1.0.7", VersionParts{1, 6, 1, 0}},  // parts after the fourth are ignored
        {" 1.6.1.0 ", VersionParts{1, 6, 1, 0}},
        {"1.7.0", std::nullopt},
        {"1.7.x.0", std::nullopt},
        {"1..0.0", std::nullopt},
        // A part that would spill into the next one, or a sign, is malformed.
        {"1.6.0.1000", std::nullopt},
        {"1000.0.0.0", std::nullopt},
        {"1.6.-1.0", std::nullopt},
        {"1.6.+1.0", std::nullopt},
        {"2147483648.0.0.0", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(announcedVersion(QString::fromLatin1(c.text)), c.parts) << c.text;
}

TEST(VersionNumberTest, PartsCompareInTurnAsNumbers)
{
    const auto older = [](const char* a, const char* b) {
        return *announcedVersion(QString::fromLatin1(a)) < *announcedVersion(QString::fromLatin1(b));
    };
    EXPECT_TRUE(older("2.9.0.0", "3.0.0.0"));
    EXPECT_TRUE(older("1.6.0.999", "1.6.1.0"));
    EXPECT_TRUE(older("1.6.9.0", "1.6.10.0"));  // numbers, not texts
    EXPECT_FALSE(older("1.6.1.0", "1.6.1.0"));
    // The program's own version may carry a larger build number than an
    // announcement can; it still compares part by part.
    EXPECT_TRUE(ProgramVersion(QStringLiteral("1.6.0.5000")).parts() < *announcedVersion(QStringLiteral("1.6.1.0")));
}

TEST(VersionNumberTest, ProgramVersionCountsMissingOrBadPartsAsZero)
{
    EXPECT_EQ(ProgramVersion(QStringLiteral("1.6.0.12")).parts(), (VersionParts{1, 6, 0, 12}));
    EXPECT_EQ(ProgramVersion(QStringLiteral("1.6.0.12")).threePartText(), QStringLiteral("1.6.0"));
    EXPECT_EQ(ProgramVersion(QStringLiteral("2.1")).fourPartText(), QStringLiteral("2.1.0.0"));
    EXPECT_EQ(ProgramVersion(QStringLiteral("2.beta.3.4")).fourPartText(), QStringLiteral("2.0.3.4"));
    // The build's version is the project's version.
    EXPECT_EQ(ProgramVersion().fourPartText(), ProgramVersion(QStringLiteral(ZT_VERSION_TEXT)).fourPartText());
    EXPECT_GT(ProgramVersion().parts(), (VersionParts{0, 0, 0, 0}));
}

TEST(VersionInfoDocumentTest, KeysIgnoreCaseAndTheFirstLineWins)
{
    const VersionInfoDocument doc("junk line\r\nlatestversion=1.2.3.4\nLatestVersion=9.9.9.9\rNewVersionInfo= a=b \r\n"
                                  "UpdateURL=x\n");
    EXPECT_EQ(doc.value(QStringLiteral("LatestVersion")), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(doc.value(QStringLiteral("NEWVERSIONINFO")), QStringLiteral(" a=b "));
    EXPECT_EQ(doc.value(QStringLiteral("NewVersionInfoURL")), QString());
}
