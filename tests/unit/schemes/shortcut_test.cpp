// Shortcuts as desktop entries: what a launcher reads back, and validity.
#include "task_test_support.h"

#include "platform/fake/fakes.h"
#include "task/scheme_library.h"
#include "task/shortcut.h"

#include <QProcess>

namespace zt::task::test {
namespace {

// The Exec key as a launcher reads it: string escapes first, then the
// quoting of arguments, then field codes.
QStringList execArguments(const QString& value)
{
    // First pass, string escapes. Four backslashes in the file become two here, and the quoting
    // pass below turns those two into one.
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value.at(i) == u'\\' && i + 1 < value.size()) {
            const QChar n = value.at(++i);
            unescaped += n == u's' ? QChar(u' ') : n == u'n' ? QChar(u'\n') : n == u't' ? QChar(u'\t')
                       : n == u'r' ? QChar(u'\r') : n;
        } else {
            unescaped += value.at(i);
        }
    }
    QStringList args;
    QString current;
    // `inArgument` is kept apart from `current` so that an empty pair of quotes still counts as an
    // argument, while several spaces in a row add none.
    bool quoted = false, inArgument = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (quoted) {
            // Inside quotes a backslash makes the next character literal, so an escaped quote does
            // not end the argument.
            if (c == u'\\' && i + 1 < unescaped.size()) {
                current += unescaped.at(++i);
            } else if (c == u'"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == u'"') {
            quoted = inArgument = true;
        } else if (c == u' ') {
            if (inArgument)
                args << current;
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    // The last argument has no space after it to close it.
    if (inArgument)
        args << current;
    // Field codes come last, on finished arguments: "100%%" becomes "100%".
    for (QString& a : args)
        a.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return args;
}

QString keyValue(const QString& text, const QString& key)
{
    for (const QString& line : text.split(u'\n')) {
        // The equals sign is part of the match, so a longer key with the same beginning is not
        // taken. The first match wins, and the value may itself contain equals signs.
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

class ShortcutTest : public TaskTest {
protected:
    ShortcutTest()
    {
        QDir(folder()).mkpath(QStringLiteral("Schema"));
        QDir(folder()).mkpath(QStringLiteral("Desktop"));
        shell.desktop = path(QStringLiteral("Desktop"));
        // This folder is deliberately not created, and its path ends in a slash: makeShortcut has
        // to create it, and startupFolder has to return it without the slash.
        shell.autostart = path(QStringLiteral("config/autostart/"));
        editor = makeEditor();
        library = std::make_unique<SchemeLibrary>(*editor, catalogue, path(QStringLiteral("Schema")), nullptr);
    }

    void selectNewScheme(const QString& name)
    {
        // Saving also selects the scheme, which makeShortcut relies on, as it takes no name.
        ASSERT_TRUE(library->SaveSchemeFile(name));
        ASSERT_EQ(library->selectedName(), name);
    }

    fake::FakeShell shell;
    // The space in the path forces quoting in Exec. The second value, the icon, is empty, so
    // entries fall back to the icon name zentor-timer.
    const ProgramLocation program{QStringLiteral("/opt/zt bin/zentor-timer"), QString()};
    std::unique_ptr<TaskEditor> editor;
    std::unique_ptr<SchemeLibrary> library;
};

TEST_F(ShortcutTest, EntriesForAwkwardSchemeNamesAreValidAndLaunchTheScheme)
{
    const QString names[] = {
        QStringLiteral("Night shift"), QStringLiteral("say \"hi\" 'now'"), QStringLiteral("100% $HOME `x`"),
        QStringLiteral("back\\slash"), QStringLiteral("Zażółć gęślą"), QStringLiteral(" leading;&|<>*?#()~"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        selectNewScheme(name);
        const SchemeMessage message = library->makeShortcut(ShortcutPlace::Desktop, shell, program);
        EXPECT_EQ(message.text, QStringLiteral("[001070]"));
        EXPECT_EQ(message.caption, QStringLiteral("[001071]"));

        const QString file = shell.desktop + u'/' + name + QStringLiteral(".desktop");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // The entry has to be executable for its owner, not just readable.
        EXPECT_TRUE(f.permissions() & QFileDevice::ExeOwner);
        // Exactly two arguments may come back. A space or quote that was not escaped properly
        // would split or change the scheme's path.
        EXPECT_EQ(execArguments(keyValue(text, QStringLiteral("Exec"))),
                  (QStringList{program.executable, library->schemePath(name)}));
        // Path is not split into arguments, so its space stands without quotes.
        EXPECT_EQ(keyValue(text, QStringLiteral("Path")), QStringLiteral("/opt/zt bin"));
        EXPECT_EQ(keyValue(text, QStringLiteral("Icon")), QStringLiteral("zentor-timer"));
        EXPECT_EQ(keyValue(text, QStringLiteral("Type")), QStringLiteral("Application"));

        QProcess validate;
        // This needs the desktop-file-validate tool: if it cannot be started, waitForFinished
        // returns false and the test fails instead of being skipped.
        validate.start(QStringLiteral("desktop-file-validate"), {file});
        ASSERT_TRUE(validate.waitForFinished(30000));
        const QString report = QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
        EXPECT_EQ(validate.exitCode(), 0) << report.toStdString();
        EXPECT_FALSE(report.contains(QLatin1String("error"))) << report.toStdString();
    }
}

TEST_F(ShortcutTest, AutostartEntryReplacesAnOldOneAndTheFolderOpens)
{
    selectNewScheme(QStringLiteral("Night"));
    ASSERT_FALSE(QFileInfo::exists(shell.autostart));
    const QString file = path(QStringLiteral("config/autostart/Night.desktop"));
    library->makeShortcut(ShortcutPlace::Autostart, shell, program);
    ASSERT_TRUE(QFileInfo::exists(file));

    // Cut to three bytes, the old entry is no longer usable. Finding the new icon afterwards shows
    // that the file was written anew.
    ASSERT_TRUE(QFile::resize(file, 3));
    const SchemeMessage message = library->makeShortcut(ShortcutPlace::Autostart, shell, {program.executable, QStringLiteral("/icons/zt.png")});
    EXPECT_EQ(message.text, QStringLiteral("[001073]\r\r\n[001074]"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(keyValue(QString::fromUtf8(f.readAll()), QStringLiteral("Icon")), QStringLiteral("/icons/zt.png"));

    EXPECT_EQ(library->startupFolder(shell), path(QStringLiteral("config/autostart")));
    EXPECT_TRUE(library->openStartupFolder(shell));
    // The fake shell records its calls as text, so the test sees which folder would have been
    // opened.
    EXPECT_EQ(shell.calls.last(), QStringLiteral("openUrl ") + path(QStringLiteral("config/autostart")));

    // Without a selected scheme nothing is written, yet the message follows.
    library->ListSchemes();
    EXPECT_FALSE(library->shortcutsEnabled());
    // The earlier entry has to go first, or the last check could not tell whether a new one was
    // written.
    QFile::remove(file);
    EXPECT_EQ(library->makeShortcut(ShortcutPlace::Autostart, shell, program).caption, QStringLiteral("[001071]"));
    EXPECT_FALSE(QFileInfo::exists(file));
}

}  // namespace
}  // namespace zt::task::test
