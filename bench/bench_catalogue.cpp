// Loading the shipped English catalogue (what start-up and every language
// switch pay) and looking texts up (what every window pays when it is prepared).
#include "i18n/catalogue.h"
#include "storage/text_file.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

const QString kLang = QStringLiteral(ZT_SOURCE_DIR "/data/Lang");

void BM_LoadEnglishCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        zt::i18n::Catalogue catalogue;
        catalogue.load(kLang, QStringLiteral("EN"));
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_LoadEnglishCatalogue)->Unit(benchmark::kMicrosecond);

void BM_LoadTranslatedCatalogue(benchmark::State& state)
{
    for (auto _ : state) {
        zt::i18n::Catalogue catalogue;
        catalogue.load(kLang, QStringLiteral("PL"));
        benchmark::DoNotOptimize(catalogue);
    }
}
BENCHMARK(BM_LoadTranslatedCatalogue)->Unit(benchmark::kMicrosecond);

// 1000 lookups spread over the whole catalogue, with the Polish file in front
// so that most of them miss once and fall back to English.
void BM_ThousandLookups(benchmark::State& state)
{
    zt::i18n::Catalogue catalogue;
    catalogue.load(kLang, QStringLiteral("PL"));
    QStringList ids;
    for (const QString& line : zt::storage::readLines(kLang + QStringLiteral("/000001.en")))
        ids.append(line.left(6));
    QStringList lookups;
    for (int i = 0; i < 1000; ++i)
        lookups.append(ids.at((i * 7) % ids.size()));
    for (auto _ : state) {
        for (const QString& id : lookups)
            benchmark::DoNotOptimize(catalogue.text(id));
    }
    state.SetItemsProcessed(state.iterations() * lookups.size());
}
BENCHMARK(BM_ThousandLookups)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
