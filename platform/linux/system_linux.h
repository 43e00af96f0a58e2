#pragma once
#include "platform/system.h"

namespace zt::platform::linux_impl {

class LinuxSystemInfo : public SystemInfo {
public:
    // The host name, lower-cased with the locale's rules.
    QString computerName() override;
    // The name of the effective user.
    QString userName() override;
    // From the locale the environment chooses (LC_ALL, LC_MESSAGES, LANG, LANGUAGE).
    bool userLanguageIsSpanish() override;
    // $XDG_DATA_HOME, else ~/.local/share.
    QString localAppDataFolder() override;
};

}  // namespace zt::platform::linux_impl
