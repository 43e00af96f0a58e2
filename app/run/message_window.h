#pragma once
// The message window (fm_pokaz_tekst) of ShowText and TextAndSound, with the
// options of Config/000003.ini (bold text, text box, centred text box).
#include "app/run/result_window_frame.h"
#include "engine/countdown_view.h"

#include <memory>

namespace Ui {
class MessageWindow;
}

namespace zt::app::run {

class MessageWindow : public ResultWindowFrame {
    Q_OBJECT
public:
    explicit MessageWindow(QString configFolder, QWidget* parent = nullptr);
    ~MessageWindow() override;

    void render(const engine::ResultWindowView& window, const actions::MessageWindowContent& content,
                const QString& copyHint, const QString& stopSoundHint);
    // SpeedButton3 and the label's menu item Kopiujtekst1.
    void copyText();

private:
    void applyOptions();

    std::unique_ptr<Ui::MessageWindow> ui_;
    QString configFolder_;
};

}  // namespace zt::app::run
