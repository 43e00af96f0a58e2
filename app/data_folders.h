#pragma once
// Where the program finds its shipped files and keeps the user's files.
#include <QString>

namespace zt::app {

struct DataFolders {
    QString programFolder;     // folder of the executable
    QString resourceFolder;    // holds Lang/, Data/, Help/ (the program folder in a build tree)
    QString langFolder;
    QString templateFolder;    // resourceFolder + "/Data"
    QString helpFolder;
    QString dataFolder;        // the resource folder in portable mode, else per user
    QString configFolder;
    QString schemaFolder;
    QString logFolder;
    QString screenshotFolder;
    bool portable = false;
};

// Decides the folders once at start. `localAppData` is the per-user
// application-data folder (empty when unknown). An installed program keeps
// Lang/, Data/ and Help/ in <prefix>/share/zentor-timer beside <prefix>/bin.
// Portable mode is on when <resource folder>/Data/local.dat exists.
DataFolders resolveDataFolders(const QString& programFolder, const QString& localAppData);

// Creates Config, Schema, Log and Screenshot with their parents; per-user mode
// only. Failures are left for the later writes to meet.
void createDataFolders(const DataFolders& folders);

}  // namespace zt::app
