#pragma once
// The processor-load line under the CpuUsage settings (Label10), refreshed by
// Timer_cpu every second.
#include "i18n/catalogue.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace zt::engine {

// "<001361>: <n>%", or "---" while there is no sample yet.
QString cpuLoadText(const i18n::Catalogue& catalogue, std::optional<std::uint8_t> percent);

}  // namespace zt::engine
