// The version information file of the update check, as the server sends it:
// the keys the check reads, and the announced version compared with ours.
#include "fuzz_support.h"
#include "services/program_version.h"
#include "services/version_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt::services;
    const VersionInfoDocument document(zt::fuzz::bytes(data, size));
    for (const char* key : {"NewVersion", "NewVersionInfo", "NewVersionInfoURL", "UpdateURL", "newversion", ""})
        (void)document.value(QLatin1String(key));
    const QString announced = document.value(QStringLiteral("NewVersion"));
    if (const auto parts = announcedVersion(announced)) {
        for (const std::int32_t part : *parts)
            ZT_FUZZ_CHECK(part >= 0 && part <= kMaxVersionPart);
        (void)(*parts > ProgramVersion().parts());
    }
    const ProgramVersion version(announced);
    (void)version.parts();
    (void)version.fourPartText();
    (void)version.threePartText();
    (void)bodyText(zt::fuzz::bytes(data, size));
    return 0;
}
