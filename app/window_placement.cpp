/*
 * Keeps window positions in an INI file, with a flag in memory for each window that says whether
 * its moves are saved. restore sets the flag from the stored option, setRemember changes both, and
 * write obeys the flag. Until restore or setRemember has run for a window, write does nothing for
 * it.
 */
#include "app/window_placement.h"

namespace zt::app {

namespace {

const QString kSection = QStringLiteral("Settings");

struct Keys {
    QString option;
    QString left;
    QString top;
};

Keys keysOf(PlacedWindow w)
{
    if (w == PlacedWindow::Main)
        return {QStringLiteral("SaveApplicationPosition"), QStringLiteral("ApplicationLeft"),
                QStringLiteral("ApplicationTop")};
    return {QStringLiteral("SaveCountdownPosition"), QStringLiteral("CountdownLeft"), QStringLiteral("CountdownTop")};
}

}  // namespace

WindowPlacement::WindowPlacement(const QString& configFolder)
    : ini_(configFolder + QStringLiteral("/000001.ini"))
{
}

QPoint WindowPlacement::restore(PlacedWindow window, QPoint centred)
{
    bool& flag = window == PlacedWindow::Main ? saveMain_ : saveCountdown_;
    flag = false;
    const Keys k = keysOf(window);
    // Only 1 turns the option on; a missing key counts as 0.
    if (ini_.readInt(kSection, k.option, 0) != 1)
        return centred;
    flag = true;
    // A missing coordinate becomes 0: left 120 with no top gives (120, 0).
    return {ini_.readInt(kSection, k.left, 0), ini_.readInt(kSection, k.top, 0)};
}

void WindowPlacement::write(PlacedWindow window, QPoint topLeft)
{
    if (!remembers(window))
        return;
    const Keys k = keysOf(window);
    ini_.writeInt(kSection, k.left, topLeft.x());
    ini_.writeInt(kSection, k.top, topLeft.y());
}

void WindowPlacement::setRemember(PlacedWindow window, bool remember, QPoint currentTopLeft)
{
    const Keys k = keysOf(window);
    ini_.writeInt(kSection, k.option, remember ? 1 : 0);
    (window == PlacedWindow::Main ? saveMain_ : saveCountdown_) = remember;
    // Stored even when remember is false; restore then ignores it because the option is 0.
    ini_.writeInt(kSection, k.left, currentTopLeft.x());
    ini_.writeInt(kSection, k.top, currentTopLeft.y());
}

bool WindowPlacement::remembers(PlacedWindow window) const
{
    return window == PlacedWindow::Main ? saveMain_ : saveCountdown_;
}

// Asks the INI data, not the flag, so it can differ from remembers before restore has run.
bool WindowPlacement::storedOption(PlacedWindow window) const
{
    return ini_.readInt(kSection, keysOf(window).option, 0) == 1;
}

}  // namespace zt::app
