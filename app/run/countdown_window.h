#pragma once
// The countdown window (fm_odliczanie): shows a CountdownScreen and reports
// the user's clicks and keys; what they do is the scheduler's business.
#include "engine/countdown_view.h"
#include "engine/scheduler.h"

#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;

namespace Ui {
class CountdownWindow;
}

namespace zt::app::run {

class BigTimeSlot;

class CountdownWindow : public QWidget {
    Q_OBJECT
public:
    explicit CountdownWindow(QWidget* parent = nullptr);
    ~CountdownWindow() override;

    void render(const engine::CountdownScreen& screen);

Q_SIGNALS:
    void pauseClicked();          // SpeedButton4
    void abortClicked();          // btn_przerwij
    void toTaskbarClicked();      // SpeedButton1
    void toTrayClicked();         // SpeedButton2
    void stopSoundClicked();      // SpeedButton5
    void closeAppClicked();       // SpeedButton6
    void quietClicked();          // SpeedButton7
    void stopwatchResetClicked(); // SpeedButton10
    void stayOnTopClicked(bool on);  // CheckBox1
    void postponeClicked();       // postponeButton, shown with the warning before a power action
    void keyPressed(zt::engine::CountdownKey key);
    // The window manager minimised the window (it has no button for it).
    void minimized();
    // Minimised or back from it.
    void windowStateChanged();
    // A move of the window came to rest.
    void moveEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Shows a label whose text is fitted to the window by `fit`; the fitting
    // runs only when the full text changes, not on every tick.
    void showFittedLabel(QLabel& label, const engine::LabelView& view, QString& fullText,
                         void (CountdownWindow::*fit)());
    void elidePath();
    void fitHeadline();

    std::unique_ptr<Ui::CountdownWindow> ui_;
    // Label8's place in the layout (see BigTimeSlot).
    BigTimeSlot* bigTimeSlot_ = nullptr;
    // Label4's whole text; the label shows it shortened in the middle, where
    // a path keeps its folder's start and its file name.
    QString label4Text_;
    // Label1's whole text; a headline too long for one line takes two, and
    // only what does not fit in two is left out (its hint has it all).
    QString label1Text_;
    QTimer moveSettled_;
    // The screen rendered last: a label or button whose part of it is the
    // same is left as it is (most of them, on a tick).
    std::optional<engine::CountdownScreen> shown_;
    // The pictures shown, so a tick does not load them again.
    std::optional<bool> pauseShowsPlay_;
    std::optional<bool> quietShowsSuppressed_;
};

}  // namespace zt::app::run
