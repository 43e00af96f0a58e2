#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>

namespace zt::platform::linux_impl {

// Replaces the file at `path` with `bytes`: the data goes to a hidden temporary
// file in the same folder that is renamed over the target, so a failed write
// never leaves a half-written picture. The file is the owner's alone (0600),
// like every picture of the screen the program takes. On failure `error` (when given) gets the
// system's text for the failing call and the temporary file is removed.
bool writeFileReplacing(const QString& path, std::span<const std::uint8_t> bytes, QString* error);

}  // namespace zt::platform::linux_impl
