#include "app/font_warm_up.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

namespace zt::app {

FontConfigWarmUp::FontConfigWarmUp()
{
    // FcInit is thread-safe and does nothing once a configuration is current,
    // so the toolkit's own call later returns at once. A configuration that
    // fails to load fails the same way when the toolkit asks.
    try {
        loader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the toolkit loads the configuration itself.
    }
}

void FontConfigWarmUp::join()
{
    if (loader_.joinable())
        loader_.join();
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    join();
}

}  // namespace zt::app
