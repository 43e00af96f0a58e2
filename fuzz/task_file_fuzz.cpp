// The files of the Config folder that load into the editor: task files
// (schemes, the saved default and the last used task) applied the way loading
// a scheme does and written back as lines, the input histories and the
// favourite times with the first favourite applied.
#include "fuzz_support.h"
#include "i18n/catalogue.h"
#include "task/favourite_times.h"
#include "task/history.h"
#include "task/task_editor.h"
#include "task/task_file.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt::task;
    const QString path = zt::fuzz::writeInput(QStringLiteral("Night.sch"), data, size);
    const QString config = zt::fuzz::scratchPath(QStringLiteral("Config"));
    QDir().mkpath(config);
    for (const char* name : {"000004.cfg", "000010.cfg", "000011.cfg", "000012.cfg", "000014.cfg", "000015.cfg"})
        zt::fuzz::writeInput(QStringLiteral("Config/") + QLatin1String(name), data, size);

    zt::i18n::Catalogue catalogue;
    EditorServices services;
    services.windowTitles = [] { return QStringList{QStringLiteral("Calculator"), QStringLiteral("Mail")}; };
    services.processNames = [] { return QStringList{QStringLiteral("calc"), QStringLiteral("mail")}; };
    services.adapterNames = [] { return QStringList{QStringLiteral("eth0"), QStringLiteral("wlan0")}; };
    services.configFolder = config;
    TaskEditor editor(catalogue, services);
    editor.applyDefaultState(QTime(12, 0, 0, 1));
    Histories histories(editor, config);
    histories.loadAll();
    for (const FavouriteMenuItem& item : BuildFavouriteMenu(config)) {
        if (item.kind == FavouriteMenuItem::Kind::Favourite) {
            (void)ApplyFavourite(editor, item.caption);
            break;
        }
    }

    (void)ApplyTaskFile(editor, path, true);
    const QStringList lines = BuildTaskLines(editor.task());
    ZT_FUZZ_CHECK(!lines.isEmpty());
    return 0;
}
