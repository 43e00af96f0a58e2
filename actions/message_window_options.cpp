/*
 * Loads and saves three display switches in the Settings section of an ini file, with the text 1
 * for on. The reader and the writer each spell out the key names, so a renamed key must be changed
 * in both or saved values are no longer found.
 */
#include "actions/message_window_options.h"

#include "storage/ini_file.h"

namespace zt::actions {

namespace {

const QString& section()
{
    static const QString name = QStringLiteral("Settings");
    return name;
}

// The default is handed over as text, so a missing key passes the same comparison as a stored one.
bool readFlag(const storage::IniFile& ini, const char* key, bool fallback)
{
    const QString value = ini.readString(section(), QLatin1String(key),
                                         fallback ? QStringLiteral("1") : QStringLiteral("0"));
    return value == QLatin1String("1");
}

}  // namespace

QString messageWindowIniPath(const QString& configFolder)
{
    return configFolder + QStringLiteral("/000003.ini");
}

MessageWindowOptions readMessageWindowOptions(const QString& iniPath)
{
    const storage::IniFile ini(iniPath);
    MessageWindowOptions options;
    options.boldFonts = readFlag(ini, "UseBoldFonts", false);
    options.showInTextbox = readFlag(ini, "ShowMessageInTextbox", false);
    options.centredInTextbox = readFlag(ini, "ShowTextAsCenteredInTextbox", true);
    return options;
}

bool writeMessageWindowOptions(const QString& iniPath, const MessageWindowOptions& options)
{
    storage::IniFile ini(iniPath);
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    bool ok = ini.writeString(section(), QStringLiteral("UseBoldFonts"), flag(options.boldFonts));
    // The write stands before "&& ok" so that it still runs after an earlier one failed.
    ok = ini.writeString(section(), QStringLiteral("ShowMessageInTextbox"), flag(options.showInTextbox)) && ok;
    ok = ini.writeString(section(), QStringLiteral("ShowTextAsCenteredInTextbox"), flag(options.centredInTextbox)) && ok;
    return ok;
}

}  // namespace zt::actions
