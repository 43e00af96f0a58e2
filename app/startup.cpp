/*
 * Builds the StartupState step by step, each step feeding the next. The folders decide whether
 * this is a first run, a first run copies the configuration template, and the loaded configuration
 * then names the catalogue's language and the input colour. A failed copy returns early, with the
 * configuration and catalogue not loaded.
 */
#include "app/startup.h"

#include "app/first_run.h"
#include "storage/colour_text.h"

namespace zt::app {

std::uint32_t inputFieldColour(storage::ConfigStore& config)
{
    // Without the switch key both keys get defaults, so a "000012" that stood alone is replaced
    // too.
    if (!config.contains(QStringLiteral("000011"))) {
        config.set(QStringLiteral("000011"), QStringLiteral("0"));
        config.set(QStringLiteral("000012"), storage::colourToText(storage::kDefaultInputColour));
        return storage::kDefaultInputColour;
    }
    if (!config.isOn(QStringLiteral("000011")))
        return storage::kDefaultInputColour;
    // A text that does not parse as a colour gives the default colour.
    return storage::colourFromText(config.value(QStringLiteral("000012"))).value_or(storage::kDefaultInputColour);
}

StartupState runStartup(const QString& programFolder, const QString& localAppData,
                        const std::function<QString(const DataFolders&)>& chooseLanguage)
{
    StartupState s;
    s.folders = resolveDataFolders(programFolder, localAppData);
    createDataFolders(s.folders);

    s.firstRun = isFirstRun(s.folders);
    if (s.firstRun) {
        const QString code = chooseLanguage(s.folders);
        if (!copyConfigurationTemplate(s.folders, code)) {
            s.failed = true;
            s.errorCaption = configCopyErrorCaption();
            s.errorText = configCopyErrorText(s.folders);
            return s;
        }
    }

    s.config.load(configFilePath(s.folders));
    // The screenshot target starts in our own folder; the file keeps the
    // template's value until the options are next confirmed.
    if (s.firstRun && !s.folders.portable)
        s.config.set(QStringLiteral("000002"), s.folders.screenshotFolder);

    s.catalogue.load(s.folders.langFolder, s.config.value(QStringLiteral("000003")).toUpper());
    s.inputColour = inputFieldColour(s.config);
    s.clock12h = s.config.isOn(QStringLiteral("000007"));
    return s;
}

}  // namespace zt::app
