#pragma once
// Shortcuts that start the program with a scheme: desktop entry files
// (Type=Application) on the desktop and in the session's autostart folder.
#include <QString>
#include <QStringList>

namespace zt::task {

struct DesktopEntry {
    QString name;           // Name=
    QString executable;     // first word of Exec=
    QStringList arguments;  // the rest of Exec=, each quoted
    QString workingFolder;  // Path=
    QString icon;           // Icon=: an icon name or an image path
};

// One Exec argument: in double quotes, with '"', '`', '$' and '\' escaped
// inside and '%' doubled, so that no character of it is read as a field code
// or as the end of the argument. The result still has to be written with
// escapeStringValue, like every string value.
QString quoteExecArgument(const QString& argument);

// A string value of a desktop entry: backslash, newline, tab and CR escaped,
// and a leading blank written as "\s" so that it is not dropped.
QString escapeStringValue(const QString& value);

// The file's text: the [Desktop Entry] group, one key per line, LF ends.
QString desktopEntryText(const DesktopEntry& entry);

// Writes the entry to `path`, replacing any file of that name, executable by
// its owner (desktops launch only such files). False when it failed.
bool writeDesktopEntry(const QString& path, const DesktopEntry& entry);

}  // namespace zt::task
