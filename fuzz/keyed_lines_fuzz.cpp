// Keyed line files and the configuration store: any bytes read as a
// configuration file, looked up, changed and split again.
#include "fuzz_support.h"
#include "storage/config_store.h"
#include "storage/keyed_lines.h"
#include "storage/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt::storage;
    // The name is the same for every input, so each run overwrites the previous file.
    const QString path = zt::fuzz::writeInput(QStringLiteral("000001.cfg"), data, size);

    const QStringList lines = readLines(path);
    for (const bool sorted : {false, true}) {
        const KeyedLines split = splitKeyedLines(lines, sorted);
        ZT_FUZZ_CHECK(split.keys.size() == split.values.size());
        // A line yields one key at most; splitting may drop lines but must not add any.
        ZT_FUZZ_CHECK(split.keys.size() <= lines.size());
        for (const QString& key : split.keys)
            ZT_FUZZ_CHECK(split.contains(key));
    }

    ConfigStore config;
    config.load(path);
    // Arbitrary bytes give no expected values, so these lookups only have to return without
    // crashing.
    for (const char* key : {"000002", "000003", "000007", "000011", "000012", "000013", "000015"})
        (void)config.isOn(QLatin1String(key)), (void)config.value(QLatin1String(key));
    // The input may or may not already hold this key; in both cases the value just set must win
    // over the loaded one.
    config.set(QStringLiteral("000002"), QStringLiteral("/tmp/screens"));
    ZT_FUZZ_CHECK(config.value(QStringLiteral("000002")) == QStringLiteral("/tmp/screens"));
    config.set(QStringLiteral("999999"), QStringLiteral("new"));
    ZT_FUZZ_CHECK(config.value(QStringLiteral("999999")) == QStringLiteral("new"));
    return 0;
}
