/*
 * Gives the task tests a fixture and a way to compare editors. TaskTest feeds its editors fixed
 * window, process and adapter lists and offers file helpers bound to a temporary folder.
 * EditorSnapshot reduces an editor to its file lines plus the names of what is shown, so that two
 * editors can be compared as a whole. The print functions at the end make failed comparisons of
 * snapshots and Qt strings readable.
 */
#pragma once
// An editor over an empty catalogue (texts read "[id]"), fixed program and
// adapter lists, and a private folder for the files a test writes.
#include "i18n/catalogue.h"
#include "storage/text_file.h"
#include "task/task_editor.h"
#include "task/task_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace zt::task::test {

class TaskTest : public ::testing::Test {
protected:
    TaskTest()
    {
        // The lists are read when the editor asks, not copied here, so a test may change them
        // beforehand. Capturing this ties the services to the lifetime of the fixture.
        services.windowTitles = [this] { return titles; };
        services.processNames = [this] { return processes; };
        services.adapterNames = [this] { return adapters; };
        services.configFolder = folder();
    }

    // Each call gives an independent editor in the same default state at noon, so a test can write
    // with one and read with another.
    std::unique_ptr<TaskEditor> makeEditor()
    {
        auto e = std::make_unique<TaskEditor>(catalogue, services);
        e->applyDefaultState(QTime(12, 0, 0, 1));
        return e;
    }

    QString folder() const { return dir.path(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Returns void because ASSERT_TRUE needs it. A failed write ends only this helper; the calling
    // test is marked as failed but runs on.
    void writeFile(const QString& name, const QStringList& lines) const
    {
        ASSERT_TRUE(storage::writeLines(path(name), lines));
    }
    QStringList readFile(const QString& name) const { return storage::readLines(path(name)); }

    // Tests rely on the order of these lists: "Mail Reader" is index 1 here, and wlan0 becomes
    // entry 2 of the adapter list, after the entry for all adapters.
    QStringList titles{QStringLiteral("Calculator"), QStringLiteral("Mail Reader")};
    QStringList processes{QStringLiteral("calc"), QStringLiteral("mailer")};
    QStringList adapters{QStringLiteral("eth0"), QStringLiteral("wlan0")};
    i18n::Catalogue catalogue;
    EditorServices services;
    // Deletes the folder and everything in it when the fixture goes, so no files pass from one
    // test to another.
    QTemporaryDir dir;
};

// What a user sees of a task: its file lines plus what the rules show.
struct EditorSnapshot {
    QStringList lines;
    QStringList shown;

    explicit EditorSnapshot(const TaskEditor& e) : lines(BuildTaskLines(e.task()))
    {
        const TaskRecord& t = e.task();
        const EditorState& s = e.state();
        // Only what is on leaves an entry, so a failure prints a short list of visible parts.
        auto add = [this](const char* name, bool on) {
            if (on)
                shown << QLatin1String(name);
        };
        shown << QStringLiteral("panel %1").arg(int(s.actionPanel));
        for (int c = 0; c < kConditionCount; ++c)
            add("condition enabled", s.conditionEnabled[c]);
        add("panel_czasow", s.shown.panel_czasow);
        add("cpuPanel", s.shown.cpuPanel);
        add("watchPanel", s.shown.watchPanel);
        add("netPanel", s.shown.netPanel);
        add("CheckBox3", t.endAfterRun.visible);
        add("CheckBox4", t.preActionScreenshot.visible);
        add("CheckBox8", t.quiet.visible);
        add("CheckBox17", t.dailyRepeat.visible);
        // Options of panels that are not up are set again when their panel comes up.
        if (t.action == Action::CloseProgram)
            add("CheckBox16", t.closeGracefully.visible);
        if (t.condition == Condition::CpuUsage)
            add("CheckBox6", t.cpuRepeat.visible);
        if (t.condition == Condition::AfterProgramEnds)
            add("CheckBox18", t.watchRepeat.visible);
        if (t.condition == Condition::NetUsage)
            add("CheckBox20", t.netRepeat.visible);
    }
    // Compares lines and shown, so two editors with the same file lines still differ if their
    // visible panels or options do.
    bool operator==(const EditorSnapshot&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const EditorSnapshot& s)
{
    return os << s.lines.join(u'|').toStdString() << " / " << s.shown.join(u',').toStdString();
}

}  // namespace zt::task::test

// GoogleTest finds PrintTo by the namespace of its argument type, so these have to stand in Qt's
// own, which a Qt build can be configured to rename.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }
QT_END_NAMESPACE
