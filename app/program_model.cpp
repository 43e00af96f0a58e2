#include "app/program_model.h"

#include "actions/placeholders.h"
#include "engine/task_validation.h"

#include <QDateTime>

namespace zt::app {

ProgramModel::ProgramModel(StartupState& startup, LinuxPlatform& platform)
    : startup_(startup)
    , platform_(platform)
    , monitors_(platform_.idle, platform_.processorLoad, platform_.network, platform_.windows, platform_.processes)
{
    task::EditorServices services;
    services.expandPlaceholders = [this](const QString& text) {
        return actions::ExpandPlaceholders(text, QDateTime::currentDateTime(), platform_.system);
    };
    services.windowTitles = [this] { return monitors_.windowTitles(); };
    services.processNames = [this] { return monitors_.processNames(); };
    services.adapterNames = [this] { return monitors_.adapterNames(); };
    services.validate = [this] { return engine::validateEditorTask(*editor_); };
    services.configFolder = startup_.folders.configFolder;
    // The editor starts in its default state: ShutDown at a clock time.
    editor_ = std::make_unique<task::TaskEditor>(startup_.catalogue, services);

    // The screenshot history follows the editor's mode from the first task loaded on.
    histories_ = std::make_unique<task::Histories>(*editor_, startup_.folders.configFolder);
    schemes_ = std::make_unique<task::SchemeLibrary>(*editor_, startup_.catalogue, startup_.folders.schemaFolder,
                                                    services.validate);
    schemes_->ListSchemes();
    histories_->loadAll();

    const platform::PowerAvailability power = platform_.power.availability();
    editor_->setPowerActionsAvailable(power.shutdown, power.suspend, power.hibernate);
    editor_->RadioButton10Click();
    autoload_ = task::AutoloadTask(*editor_, startup_.folders.configFolder);
    editor_->setCpuDisplayRunning(true);
}

}  // namespace zt::app
