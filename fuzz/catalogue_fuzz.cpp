// The language catalogue: the same bytes as the current language's file and
// as the English fallback, then texts looked up.
#include "fuzz_support.h"
#include "i18n/catalogue.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString lang = zt::fuzz::scratchPath(QStringLiteral("Lang"));
    QDir().mkpath(lang);
    // The current language gets the input, English a cut of it, so lookups
    // fall back as well as hit.
    zt::fuzz::writeInput(QStringLiteral("Lang/000001.pl"), data, size);
    zt::fuzz::writeInput(QStringLiteral("Lang/000001.en"), data, size / 2);

    zt::i18n::Catalogue catalogue;
    catalogue.load(lang, QStringLiteral("PL"));
    for (const char* id : {"000001", "000203", "001200", "999999", "", "0000010"}) {
        (void)catalogue.text(QLatin1String(id));
        (void)catalogue.joined(QLatin1String(id), QStringLiteral("000002"));
    }
    // An identifier longer than any key is shown as itself in brackets.
    ZT_FUZZ_CHECK(catalogue.text(QStringLiteral("1234567")) == QStringLiteral("[1234567]"));
    return 0;
}
