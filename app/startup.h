#pragma once
// The part of start-up that decides folders and loads settings and texts,
// before any window shows them.
#include "app/data_folders.h"
#include "i18n/catalogue.h"
#include "storage/config_store.h"

#include <functional>

namespace zt::app {

struct StartupState {
    DataFolders folders;
    storage::ConfigStore config;
    i18n::Catalogue catalogue;
    bool firstRun = false;
    bool clock12h = false;
    std::uint32_t inputColour = 0;
    // Set when the first-run copy of the configuration failed: the program
    // shows `errorText` and ends.
    bool failed = false;
    QString errorCaption;
    QString errorText;
};

// Runs folders and portable mode, the first-run setup (asking `chooseLanguage`
// for a two-letter code), the configuration store and the catalogue, in the
// program's start-up order.
StartupState runStartup(const QString& programFolder, const QString& localAppData,
                        const std::function<QString(const DataFolders&)>& chooseLanguage);

// The input-field colour from keys "000011"/"000012"; adds both keys (in
// memory) when "000011" is absent.
std::uint32_t inputFieldColour(storage::ConfigStore& config);

}  // namespace zt::app
