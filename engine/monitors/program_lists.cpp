/*
 * Turns the platform's window titles and process paths into sorted name lists and tells whether a
 * given name is among them. Both lists go through the same sort and de-duplication, while a title
 * match searches the titles as they came. Nothing is kept here between calls, so an answer is as
 * fresh as what the platform returns.
 */
#include "engine/monitors/program_lists.h"

#include <algorithm>

namespace zt::engine {

namespace {

bool containsIgnoringCase(const QStringList& list, const QString& name)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const QString& item) { return item.compare(name, Qt::CaseInsensitive) == 0; });
}

}  // namespace

QStringList sortedUniqueIgnoringCase(const QStringList& items)
{
    QStringList sorted = items;
    // Stability decides which spelling survives: "b", "A", "a" sorts to "A", "a", "b", and unique
    // then keeps "A".
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const auto end = std::unique(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    });
    sorted.erase(end, sorted.end());
    return sorted;
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text; a trailing slash gives
// an empty name.
QString fileNamePart(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

QStringList listWindowTitles(platform::Windows& windows)
{
    return sortedUniqueIgnoringCase(windows.windowTitles().value_or(QStringList{}));
}

QStringList listProcessNames(platform::Processes& processes)
{
    QStringList names;
    for (const auto& p : processes.list()) {
        const QString name = fileNamePart(p.executablePath);
        // Trimming serves the test only; a kept name retains its outer blanks.
        if (!name.trimmed().isEmpty())
            names.append(name);
    }
    return sortedUniqueIgnoringCase(names);
}

bool watchedProgramRunning(const QString& name, task::WatchBy by, platform::Windows& windows,
                           platform::Processes& processes)
{
    switch (by) {
    case task::WatchBy::Title: {
        const auto titles = windows.windowTitles();
        // An empty list, unlike a missing one, is a real answer: not running.
        return !titles || containsIgnoringCase(*titles, name);
    }
    case task::WatchBy::FileName:
        return containsIgnoringCase(listProcessNames(processes), name);
    case task::WatchBy::None:
        break;
    }
    return true;
}

}  // namespace zt::engine
