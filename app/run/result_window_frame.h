#pragma once
// What the four result windows share: a small window above the others that
// appears centred without taking the keyboard focus from the user's current
// window, on the light background of these reports, and that the system
// cannot close (only its buttons hide it).
#include <QWidget>

namespace zt::app::run {

class ResultWindowFrame : public QWidget {
    Q_OBJECT
public:
    explicit ResultWindowFrame(QWidget* parent = nullptr);

    // Shows the window centred when `visible` and it was hidden; hides it otherwise.
    void present(bool visible);
    // Gives the window the keyboard focus (the tray's "show window").
    void focusWindow();

Q_SIGNALS:
    void finishClicked();     // SpeedButton2
    void abortClicked();      // SpeedButton1
    void stopSoundClicked();  // the stop-sound button, where the window has one
    void minimized();         // the window manager minimised the window

protected:
    // The background of the form; the text colours stay readable on it.
    void applyBackground();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace zt::app::run
