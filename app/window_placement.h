#pragma once
// Remembered positions of the main window and the countdown window, kept in
// Config/000001.ini, section "Settings".
#include "storage/ini_file.h"

#include <QPoint>

namespace zt::app {

enum class PlacedWindow { Main, Countdown };

class WindowPlacement {
public:
    explicit WindowPlacement(const QString& configFolder);

    // Where the window goes: the stored position when its option is 1, else
    // `centred`. Sets the window's save flag from the option. Stored positions
    // are used as they are, even off screen.
    QPoint restore(PlacedWindow window, QPoint centred);
    // After a move ends: writes the position when the window's save flag is set.
    void write(PlacedWindow window, QPoint topLeft);
    // The options dialog's choice: stores the option and the current position.
    void setRemember(PlacedWindow window, bool remember, QPoint currentTopLeft);
    bool remembers(PlacedWindow window) const;
    // The stored option as the options dialog shows it.
    bool storedOption(PlacedWindow window) const;

private:
    storage::IniFile ini_;
    bool saveMain_ = false;
    bool saveCountdown_ = false;
};

}  // namespace zt::app
