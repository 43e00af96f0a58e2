// INI files (window positions, autoload choice, message window options): any
// bytes read, then one key written into them and read back.
#include "fuzz_support.h"
#include "storage/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zt::storage::IniFile;
    const QString path = zt::fuzz::writeInput(QStringLiteral("000001.ini"), data, size);
    IniFile ini(path);
    const QString settings = QStringLiteral("Settings");
    for (const char* key : {"SaveApplicationPosition", "ApplicationLeft", "ApplicationTop", "CountdownLeft"})
        (void)ini.readInt(settings, QLatin1String(key));
    (void)ini.readString(QStringLiteral("Autoload"), QStringLiteral("Mode"));

    ZT_FUZZ_CHECK(ini.writeInt(settings, QStringLiteral("CountdownTop"), -1234));
    ZT_FUZZ_CHECK(ini.readInt(settings, QStringLiteral("CountdownTop"), 7) == -1234);
    ZT_FUZZ_CHECK(ini.writeString(QStringLiteral("Message"), QStringLiteral("Text"), QStringLiteral("a=b")));
    ZT_FUZZ_CHECK(ini.readString(QStringLiteral("Message"), QStringLiteral("Text")) == QStringLiteral("a=b"));
    return 0;
}
