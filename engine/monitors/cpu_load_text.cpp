/*
 * Joins a catalogue label and a percentage; without a sample it returns before the optional is
 * dereferenced.
 */
#include "engine/monitors/cpu_load_text.h"

namespace zt::engine {

QString cpuLoadText(const i18n::Catalogue& catalogue, std::optional<std::uint8_t> percent)
{
    if (!percent)
        return QStringLiteral("---");
    return catalogue.text(QStringLiteral("001361")) + QStringLiteral(": ") + QString::number(*percent) + u'%';
}

}  // namespace zt::engine
