/*
 * Supplies the fixed wording of the about box and the rows of its two contributors lists. Each
 * function builds its result afresh from literals and keeps no state; the version line alone is
 * computed, from the build's version and date. Nothing here is looked up in a catalogue, so the
 * texts do not change with the interface language.
 */
#include "services/about_texts.h"

#include "services/program_version.h"

#ifndef ZT_BUILD_DATE
// Lets the file compile when the build passes no date.
#define ZT_BUILD_DATE ""
#endif

namespace zt::services {

AboutTexts aboutTexts()
{
    const QString date = QStringLiteral(ZT_BUILD_DATE);
    const QString version = ProgramVersion().fourPartText();
    // The fields are filled by position and are all strings, so a swapped pair would still compile
    // and show in the wrong place.
    return AboutTexts{
        QStringLiteral("Zentor Timer"),
        date.isEmpty() ? version : QStringLiteral("%1 (%2)").arg(version, date),
        QStringLiteral("Donationware"),
        QStringLiteral("The Zentor Timer team"),
    };
}

QList<CreditRow> creditRows()
{
    // The icon numbers run in groups, 0 then 1 then 2; a new row belongs inside its group.
    return {
        {QStringLiteral("Qt"), QStringLiteral("https://www.qt.io"), 0},
        {QStringLiteral("SDL2_mixer"), QStringLiteral("https://github.com/libsdl-org/SDL_mixer"), 0},
        {QStringLiteral("libjpeg-turbo"), QStringLiteral("https://libjpeg-turbo.org"), 0},
        {QStringLiteral("libmpg123"), QStringLiteral("https://www.mpg123.de"), 0},
        {QStringLiteral("Xlib, XTest, XScreenSaver, XRandR"), QStringLiteral("https://www.x.org"), 0},
        {QStringLiteral("CMake"), QStringLiteral("https://cmake.org"), 1},
        {QStringLiteral("GCC"), QStringLiteral("https://gcc.gnu.org"), 1},
        {QStringLiteral("GoogleTest"), QStringLiteral("https://github.com/google/googletest"), 1},
        {QStringLiteral("Google Benchmark"), QStringLiteral("https://github.com/google/benchmark"), 1},
        {QStringLiteral("Xvfb"), QStringLiteral("https://www.x.org"), 1},
        {QStringLiteral("Openbox"), QStringLiteral("http://openbox.org"), 1},
        {QStringLiteral("python-dbusmock"), QStringLiteral("https://github.com/martinpitt/python-dbusmock"), 1},
        {QStringLiteral("Debian"), QStringLiteral("https://www.debian.org"), 2},
        {QStringLiteral("freedesktop.org"), QStringLiteral("https://www.freedesktop.org"), 2},
    };
}

QList<LanguageRow> languageRows()
{
    return {
        {QStringLiteral("Polski"), 0},
        {QStringLiteral("English"), 1},
        {QStringLiteral("Nederlands"), 2},
        {QStringLiteral("Español"), 3},
    };
}

}  // namespace zt::services
