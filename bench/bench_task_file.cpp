// Task files: reading one into the editor, and building and writing one.
#include "i18n/catalogue.h"
#include "task/task_editor.h"
#include "task/task_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace zt::task;

// Fixed names stand in for the live system's windows, processes and adapters, so the timings don't
// depend on what the machine happens to run.
EditorServices services()
{
    EditorServices s;
    s.windowTitles = [] { return QStringList{QStringLiteral("Calculator"), QStringLiteral("Mail Reader")}; };
    s.processNames = [] { return QStringList{QStringLiteral("calc"), QStringLiteral("mailer")}; };
    s.adapterNames = [] { return QStringList{QStringLiteral("eth0"), QStringLiteral("wlan0")}; };
    return s;
}

// A task with many parameters: a program closed after a network quiet spell.
void prepare(TaskEditor& e)
{
    e.checkAction(Action::CloseProgram);
    e.setCloseBy(CloseBy::Title);
    e.setText(Text::ComboBox6, QStringLiteral("Mail Reader"));
    e.checkCondition(Condition::NetUsage);
    e.refillAdapterList();
    // The index refers to the list refilled just above, so the refill has to come first; entry 1
    // of the names from services() is wlan0.
    e.selectItem(Text::ComboBox10, 1);
    e.setText(Text::Edit10, QStringLiteral("20"));
    e.setChecked(Check::CheckBox5, true);
    e.setText(Text::MaskEdit1, QStringLiteral("secret"));
}

// The file is written once, before the loop, so only reading and applying it is timed. All rounds
// reuse one target editor, so from the second round on the values are applied over themselves.
void BM_ApplyTaskFile(benchmark::State& state)
{
    zt::i18n::Catalogue catalogue;
    TaskEditor editor(catalogue, services());
    prepare(editor);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("task.sch"));
    WriteTaskFile(path, editor.task());
    TaskEditor target(catalogue, services());
    for (auto _ : state) {
        const TaskFileResult r = ApplyTaskFile(target, path, false);
        benchmark::DoNotOptimize(r.outcome);
    }
}
BENCHMARK(BM_ApplyTaskFile);

// Calling editor.task() inside the loop counts the building of the record along with the write.
// The path stays the same, so later rounds write over an existing file.
void BM_BuildAndWriteTaskFile(benchmark::State& state)
{
    zt::i18n::Catalogue catalogue;
    TaskEditor editor(catalogue, services());
    prepare(editor);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("task.sch"));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteTaskFile(path, editor.task()));
}
BENCHMARK(BM_BuildAndWriteTaskFile);

}  // namespace

BENCHMARK_MAIN();
