#pragma once
#include "app/data_folders.h"

namespace zt::app {

// The first run is a property of the Config folder: its configuration file is missing.
bool isFirstRun(const DataFolders& folders);

// Copies Data/000001.dat.<code> to Config/000001.cfg, overwriting. Success is
// judged by whether the configuration file exists afterwards.
bool copyConfigurationTemplate(const DataFolders& folders, const QString& languageCode);

// The text of the critical error shown when the copy failed.
QString configCopyErrorText(const DataFolders& folders);
QString configCopyErrorCaption();

QString configFilePath(const DataFolders& folders);

}  // namespace zt::app
