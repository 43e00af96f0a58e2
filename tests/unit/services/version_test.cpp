// Version numbers and the version information document.
#include "services/program_version.h"
#include "services/version_info.h"

#include <gtest/gtest.h>

using namespace zt::services;

TEST(VersionNumberTest, AnnouncedVersionsNeedFourWholeParts)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> number;
    };
    const Case cases[] = {
        {"1.6.0.12", 1'006'000'012},
        {"3.0.0.0", 3'000'000'000},
        {"2147483647.999.999.999", 2'147'483'647'999'999'999},  // the largest part still fits
        {"1.6.1.0.7", 1'006'001'000},  // parts after the fourth are ignored
        {" 1.6.1.0 ", 1'006'001'000},
        {"1.7.0", std::nullopt},
        {"1.7.x.0", std::nullopt},
        {"1..0.0", std::nullopt},
        {"2147483648.0.0.0", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(announcedVersionNumber(QString::fromLatin1(c.text)), c.number) << c.text;
    EXPECT_LT(*announcedVersionNumber(QStringLiteral("2.9.0.0")), *announcedVersionNumber(QStringLiteral("3.0.0.0")));
}

TEST(VersionNumberTest, ProgramVersionCountsMissingOrBadPartsAsZero)
{
    EXPECT_EQ(ProgramVersion(QStringLiteral("1.6.0.12")).number(), 1'006'000'012);
    EXPECT_EQ(ProgramVersion(QStringLiteral("1.6.0.12")).threePartText(), QStringLiteral("1.6.0"));
    EXPECT_EQ(ProgramVersion(QStringLiteral("2.1")).fourPartText(), QStringLiteral("2.1.0.0"));
    EXPECT_EQ(ProgramVersion(QStringLiteral("2.beta.3.4")).fourPartText(), QStringLiteral("2.0.3.4"));
    // The build's version is the project's version.
    EXPECT_EQ(ProgramVersion().fourPartText(), ProgramVersion(QStringLiteral(ZT_VERSION_TEXT)).fourPartText());
    EXPECT_GT(ProgramVersion().number(), 0);
}

TEST(VersionInfoDocumentTest, KeysIgnoreCaseAndTheFirstLineWins)
{
    const VersionInfoDocument doc("junk line\r\nlatestversion=1.2.3.4\nLatestVersion=9.9.9.9\rNewVersionInfo= a=b \r\n"
                                  "UpdateURL=x\n");
    EXPECT_EQ(doc.value(QStringLiteral("LatestVersion")), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(doc.value(QStringLiteral("NEWVERSIONINFO")), QStringLiteral(" a=b "));
    EXPECT_EQ(doc.value(QStringLiteral("NewVersionInfoURL")), QString());
}
