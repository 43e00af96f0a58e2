/*
 * Builds the text of a desktop entry and writes it as an executable file. Each command word passes
 * through two layers, first the quoting for the Exec line and then the escaping that string values
 * share; swapping or skipping one would change the command that is read back. The file is put in
 * place only once it is complete.
 */
#include "task/shortcut.h"

#include <QSaveFile>

namespace zt::task {

QString quoteExecArgument(const QString& argument)
{
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted.append(u'"');
    for (QChar c : argument) {
        // A percent sign is escaped by doubling, the others by a backslash: a$b% becomes "a\$b%%".
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted.append(u'\\');
        else if (c == u'%')
            quoted.append(u'%');
        quoted.append(c);
    }
    quoted.append(u'"');
    return quoted;
}

QString escapeStringValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\')
            escaped.append(QStringLiteral("\\\\"));
        else if (c == u'\n')
            escaped.append(QStringLiteral("\\n"));
        else if (c == u'\t')
            escaped.append(QStringLiteral("\\t"));
        else if (c == u'\r')
            escaped.append(QStringLiteral("\\r"));
        else if (c == u' ' && i == 0)
            escaped.append(QStringLiteral("\\s"));
        else
            escaped.append(c);
    }
    return escaped;
}

QString desktopEntryText(const DesktopEntry& entry)
{
    QStringList exec{quoteExecArgument(entry.executable)};
    for (const QString& argument : entry.arguments)
        exec.append(quoteExecArgument(argument));

    QString text = QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + escapeStringValue(entry.name) + u'\n';
    // Quoting has already doubled a backslash in an argument, and escaping doubles both again, so
    // one in a path ends up as four.
    text += QStringLiteral("Exec=") + escapeStringValue(exec.join(u' ')) + u'\n';
    text += QStringLiteral("Path=") + escapeStringValue(entry.workingFolder) + u'\n';
    if (!entry.icon.isEmpty())
        text += QStringLiteral("Icon=") + escapeStringValue(entry.icon) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    return text;
}

bool writeDesktopEntry(const QString& path, const DesktopEntry& entry)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = desktopEntryText(entry).toUtf8();
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                      | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                      | QFileDevice::ExeOther;
    // Permissions are set before commit, so the entry never appears under its final name without
    // its execute bits. A short write counts as a failure, and an existing file at the path is
    // then left unchanged.
    if (!file.setPermissions(mode) || file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace zt::task
