#pragma once
// Reading the kernel's /proc pseudo files, which report a size of 0 and must be read
// to the end.
#include <QByteArray>
#include <QString>
#include <optional>

namespace zt::platform::linux_impl {

std::optional<QByteArray> readProcFile(const QString& path);

}  // namespace zt::platform::linux_impl
