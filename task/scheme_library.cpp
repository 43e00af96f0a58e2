/*
 * Stores the editor's task in named files of one folder and loads, deletes and launches them by
 * name. The folder is the source of truth: after a save or a delete the name list is read again,
 * which drops the selection until one is set anew. Loading goes from the selected name to its
 * path, through ApplyTaskFile into the editor, and then once more through the editor's rules.
 * Failures come back as a message or a result and nothing is displayed here. ListSchemes has to
 * fill the list before a command-line name can be matched.
 */
#include "task/scheme_library.h"

#include "i18n/catalogue.h"
#include "platform/shell.h"
#include "task/shortcut.h"
#include "task/task_editor.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

namespace zt::task {

namespace {

const QString kExtension = QStringLiteral(".sch");
// Message lines are separated the way the catalogue's texts are shown.
const QString kParagraph = QStringLiteral("\r\r\n");

// Every entry of the folder named *.sch: letter case counts, as it does when
// the scheme is opened again by its name. A name may start with a dot, so
// hidden entries are schemes too. (The names are matched here rather than by
// a name filter, which would run a pattern over every entry.)
QStringList schemeFileNames(const QString& schemaFolder)
{
    QStringList names;
    // System brings in symbolic links whose target is gone. A missing folder simply gives an empty
    // list.
    QDirIterator it(schemaFolder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.endsWith(kExtension, Qt::CaseSensitive))
            names.append(name);
    }
    return names;
}

QString fileNameOf(const QString& argument)
{
    // Both separators count. Without either, both searches give -1 and the whole argument is kept
    // from position 0.
    const qsizetype cut = std::max(argument.lastIndexOf(u'/'), argument.lastIndexOf(u'\\'));
    return argument.mid(cut + 1);
}

QString withoutExtension(const QString& fileName)
{
    // Only the last dot cuts: a.b.sch becomes a.b, and .sch becomes empty.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 ? fileName.left(dot) : fileName;
}

}  // namespace

QStringList listSchemeNames(const QString& schemaFolder)
{
    QStringList names;
    for (const QString& fileName : schemeFileNames(schemaFolder)) {
        // A file called just .sch has an empty name, which selectedName uses for no selection, so
        // it is not listed.
        const QString name = withoutExtension(fileName);
        if (!name.isEmpty())
            names.append(name);
    }
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Each name's key is made once, not in every comparison, and keys compare
    // as the collator compares the names: the C locale's collator compares
    // the case-folded texts, the others as their sort keys do.
    const auto sorted = [&names](auto keyOf) {
        std::vector<std::pair<decltype(keyOf(QString())), QString>> keyed;
        keyed.reserve(std::size_t(names.size()));
        for (const QString& name : std::as_const(names))
            keyed.emplace_back(keyOf(name), name);
        // Names equal but for letter case are different files; they keep a
        // fixed order rather than the folder's.
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            const int order = a.first.compare(b.first);
            // Keys that tie fall back to the plain text order, which puts Backup before backup.
            return order != 0 ? order < 0 : a.second < b.second;
        });
        QStringList list;
        list.reserve(names.size());
        for (auto& entry : keyed)
            list.append(std::move(entry.second));
        return list;
    };
    if (collator.locale().language() == QLocale::C)
        return sorted([](const QString& name) { return name.toCaseFolded(); });
    return sorted([&collator](const QString& name) { return collator.sortKey(name); });
}

int matchCommandLineScheme(const QStringList& items, const QString& argument)
{
    const QString fileName = fileNameOf(argument);
    int match = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // With the item daily, both /x/daily.sch and plain daily match, but /x/daily does not.
        if (items.at(i) + kExtension == fileName || items.at(i) == argument)
            match = int(i);
    }
    return match;
}

QString commandLineSchemeName(const QString& argument)
{
    return withoutExtension(fileNameOf(argument));
}

SchemeLibrary::SchemeLibrary(TaskEditor& editor, const i18n::Catalogue& catalogue, QString schemaFolder,
                             std::function<bool()> validate)
    : editor_(editor), catalogue_(catalogue), schemaFolder_(std::move(schemaFolder)), validate_(std::move(validate))
{
}

QString SchemeLibrary::selectedName() const
{
    return selected_ >= 0 && selected_ < items_.size() ? items_.at(selected_) : QString();
}

QString SchemeLibrary::schemePath(const QString& name) const
{
    return schemaFolder_ + u'/' + name + kExtension;
}

void SchemeLibrary::ListSchemes()
{
    items_ = listSchemeNames(schemaFolder_);
    selected_ = -1;
}

TaskFileResult SchemeLibrary::select(int index)
{
    // An index outside the list clears the selection, and selectionChanged then leaves the editor
    // as it is.
    selected_ = index >= 0 && index < items_.size() ? index : -1;
    return selectionChanged();
}

TaskFileResult SchemeLibrary::selectionChanged()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return {};
    TaskFileResult result = ApplyTaskFile(editor_, schemePath(name), false);
    // After a failed load the highlights, hints and rules below are left alone.
    if (!result.ok())
        return result;

    TaskRecord& t = editor_.record();
    // A freshly loaded scheme starts without the highlights of an earlier
    // failed validation.
    for (Field* field : {&t.soundFile, &t.program, &t.message, &t.password, &t.cyclicValue})
        field->invalid = false;
    t.windowModeInvalid = false;
    t.soundFile.hint = t.soundFile.text;
    t.program.hint = t.program.text;
    t.message.hint = t.message.text;
    if (t.action == Action::KeyPress) {
        t.endAfterRun.visible = true;
        t.cpuRepeat.visible = true;
    }
    Q_EMIT editor_.changed();
    // clickCondition is used because checkCondition would return at once for the condition already
    // in the record. It has to come before the action's rules: for ScreensaverOff with
    // AfterProgramEnds it brings up the watch panel, and where the action allows no conditions
    // runActionRules keeps that panel only if it is already showing.
    editor_.clickCondition(t.condition);
    if (editor_.task().action == Action::Stopwatch)
        editor_.clickAction(Action::Stopwatch);
    if (editor_.task().action == Action::ScreensaverOff)
        editor_.clickAction(Action::ScreensaverOff);
    return result;
}

bool SchemeLibrary::SaveSchemeFile(const QString& name)
{
    if (name.isEmpty() || !WriteTaskFile(schemePath(name), editor_.task()))
        return false;
    // The rescan clears the selection, so the new index is looked up after it.
    ListSchemes();
    // The file just written, not another whose name differs only in case.
    selected_ = int(items_.indexOf(name));
    return true;
}

SchemeLibrary::SaveStep SchemeLibrary::saveButton()
{
    // An empty validate_ counts as no check, and the save goes ahead.
    if (validate_ && !validate_())
        return SaveStep::Refused;
    return selected_ >= 0 ? SaveStep::ShowSaveMenu : SaveStep::ShowSaveAs;
}

std::optional<SchemeMessage> SchemeLibrary::save()
{
    const QString name = selectedName();
    // With nothing selected, no file is written and there is no error to report.
    if (name.isEmpty() || SaveSchemeFile(name))
        return std::nullopt;
    return SchemeMessage{SchemeMessage::Icon::Error, catalogue_.text(QStringLiteral("000095")),
                         catalogue_.text(QStringLiteral("000096")) + kParagraph + schemePath(name)};
}

QString SchemeLibrary::saveAsFolder() const
{
    return schemaFolder_ + u'/';
}

std::optional<SchemeMessage> SchemeLibrary::saveAs(const QString& chosenPath)
{
    // A choice of /tmp/a.b.txt is saved as a.b.sch in the schema folder. A path with an empty base
    // name is reported like a failed write.
    if (SaveSchemeFile(QFileInfo(chosenPath).completeBaseName()))
        return std::nullopt;
    return SchemeMessage{SchemeMessage::Icon::Error, catalogue_.text(QStringLiteral("000095")),
                         catalogue_.text(QStringLiteral("000096")) + kParagraph + chosenPath};
}

RemoveMenuState SchemeLibrary::deleteMenuState() const
{
    return removeMenuState(int(items_.size()), selected_);
}

TaskFileResult SchemeLibrary::deleteSelected()
{
    const QString name = selectedName();
    // If the file cannot be removed, the list, the selection and the editor stay as they were.
    if (name.isEmpty() || !QFile::remove(schemePath(name)))
        return {};
    // Kept because ListSchemes resets the selection. Deleting position 2 of three leaves two
    // names, so position 1 is selected; deleting position 0 selects the name that moved up into
    // it.
    const int position = selected_;
    ListSchemes();
    if (items_.isEmpty())
        return {};
    if (items_.size() == 1)
        selected_ = 0;
    else
        selected_ = position >= items_.size() ? int(items_.size()) - 1 : position;
    return selectionChanged();
}

SchemeMessage SchemeLibrary::deleteAllQuestion() const
{
    return {SchemeMessage::Icon::Information, catalogue_.text(QStringLiteral("001052")),
            catalogue_.text(QStringLiteral("001053")), SchemeMessage::Buttons::YesNo};
}

std::optional<SchemeMessage> SchemeLibrary::deleteAll()
{
    if (items_.isEmpty())
        return std::nullopt;
    bool anyFailed = false;
    // The folder is read afresh, so files added since the last listing go too. A failure, for
    // instance on a folder named like a scheme, does not stop the rest.
    for (const QString& fileName : schemeFileNames(schemaFolder_)) {
        if (!QFile::remove(schemaFolder_ + u'/' + fileName))
            anyFailed = true;
    }
    // Run even after a failure, so that the list shows what stayed behind.
    ListSchemes();
    if (!anyFailed)
        return std::nullopt;
    return SchemeMessage{SchemeMessage::Icon::Error, catalogue_.text(QStringLiteral("001051")),
                         catalogue_.text(QStringLiteral("001050"))};
}

SchemeMessage SchemeLibrary::makeShortcut(ShortcutPlace place, platform::Shell& shell, const ProgramLocation& program)
{
    const QString name = selectedName();
    if (!name.isEmpty()) {
        const QString folder = place == ShortcutPlace::Desktop ? shell.desktopFolder() : shell.autostartFolder();
        const QFileInfo executable(program.executable);
        DesktopEntry entry;
        entry.name = name;
        entry.executable = program.executable;
        // The argument is the scheme's full path; matchCommandLineScheme reduces such a path to
        // its file name and so finds the scheme in the list.
        entry.arguments = QStringList{schemePath(name)};
        entry.workingFolder = executable.absolutePath();
        entry.icon = program.icon.isEmpty() ? executable.fileName() : program.icon;
        // The autostart folder often does not exist until something is put in it.
        QDir().mkpath(folder);
        writeDesktopEntry(folder + u'/' + name + QStringLiteral(".desktop"), entry);
    }
    if (place == ShortcutPlace::Desktop)
        return {SchemeMessage::Icon::Information, catalogue_.text(QStringLiteral("001071")),
                catalogue_.text(QStringLiteral("001070"))};
    return {SchemeMessage::Icon::Information, catalogue_.text(QStringLiteral("001071")),
            catalogue_.text(QStringLiteral("001073")) + kParagraph + catalogue_.text(QStringLiteral("001074"))};
}

QString SchemeLibrary::startupFolder(platform::Shell& shell) const
{
    QString folder = shell.autostartFolder();
    // Trailing slashes go, as /a/b// becomes /a/b, but the root / keeps its only character.
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    return folder;
}

bool SchemeLibrary::openStartupFolder(platform::Shell& shell) const
{
    const QString folder = startupFolder(shell);
    QDir().mkpath(folder);
    return shell.openUrl(folder);
}

SchemeLibrary::CommandLineOutcome SchemeLibrary::startFromCommandLine(QString& argument)
{
    CommandLineOutcome outcome;
    if (argument.isEmpty())
        return outcome;
    // Both values are taken before the caller's argument is cleared. Clearing happens on a miss
    // too, so the next paint neither repeats the error nor starts the scheme again.
    const QString name = commandLineSchemeName(argument);
    const int match = matchCommandLineScheme(items_, argument);
    argument.clear();
    if (match < 0) {
        outcome.message = SchemeMessage{SchemeMessage::Icon::Error, catalogue_.text(QStringLiteral("001201")),
                                        catalogue_.text(QStringLiteral("001200")) + QStringLiteral(" '") + name
                                            + QStringLiteral("' ") + catalogue_.text(QStringLiteral("001202"))};
        return outcome;
    }
    outcome.load = select(match);
    // Starting whatever the editor happened to hold instead of the named
    // scheme would run a task nobody asked for.
    if (outcome.load.outcome == TaskFileResult::Outcome::Unreadable)
        outcome.load.messageId = QStringLiteral("001099");
    outcome.activate = outcome.load.ok();
    return outcome;
}

}  // namespace zt::task
