#pragma once
// The message window's display options, kept in Config/000003.ini.
#include <QString>

namespace zt::actions {

struct MessageWindowOptions {
    bool boldFonts = false;         // "UseBoldFonts"
    bool showInTextbox = false;     // "ShowMessageInTextbox"
    bool centredInTextbox = true;   // "ShowTextAsCenteredInTextbox"
    bool operator==(const MessageWindowOptions&) const = default;
};

// The file in the Config folder (kept without a trailing separator).
QString messageWindowIniPath(const QString& configFolder);

// Reads the options; a missing file or key gives the default, any value but "1" is off.
MessageWindowOptions readMessageWindowOptions(const QString& iniPath);

// Writes all three options as "1" or "0"; false when the file cannot be written.
bool writeMessageWindowOptions(const QString& iniPath, const MessageWindowOptions& options);

}  // namespace zt::actions
