#pragma once
#include <QString>

namespace zt::platform::linux_impl {

// True when the file holds an MPEG audio stream whose first frame decodes, with
// the same decoder the player uses. Needs no audio device.
bool isDecodableMp3(const QString& path);

}  // namespace zt::platform::linux_impl
