#pragma once
#include <QString>

namespace zt::platform {

class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Computer name in lower case; empty when unknown.
    virtual QString computerName() = 0;
    // Logged-on user's name; "unknown" when unknown.
    virtual QString userName() = 0;
    // The user's default UI language is Spanish.
    virtual bool userLanguageIsSpanish() = 0;
    // Per-user local application-data folder (no trailing separator); empty when unknown.
    virtual QString localAppDataFolder() = 0;
};

}  // namespace zt::platform
