#pragma once
// Date, time and name placeholders of screenshot targets.
#include "platform/system.h"

#include <QDateTime>
#include <QString>

namespace zt::actions {

// Replaces, in this order, %d %m %y %Y %H %M %S %j %u %w %W %C %U by the parts of
// `now`, the computer name (lower case) and the user name. Each replacement works
// on the result of the previous one, so a computer name containing "%U" gets the
// user name inserted. Unknown placeholders and a lone "%" stay as they are.
// `system` is asked only when the text holds "%C" or "%U".
QString ExpandPlaceholders(const QString& text, const QDateTime& now, platform::SystemInfo& system);

}  // namespace zt::actions
