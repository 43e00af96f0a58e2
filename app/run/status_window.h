#pragma once
// The sound window (fm_dzwiek) and the program-started and program-closed
// windows (fm_program, fm_zakoncz_prg): three lines of text with finish and
// abort buttons; the sound window adds its stop-sound button.
#include "actions/sound_actions.h"
#include "app/run/result_window_frame.h"
#include "engine/countdown_view.h"

#include <memory>

namespace Ui {
class StatusWindow;
}

namespace zt::app::run {

class StatusWindow : public ResultWindowFrame {
    Q_OBJECT
public:
    // `objectName`: fm_dzwiek, fm_program or fm_zakoncz_prg.
    explicit StatusWindow(const QString& objectName, QWidget* parent = nullptr);
    ~StatusWindow() override;

    void render(const engine::ResultWindowView& window, const actions::SoundWindowContent& content,
                const QString& stopSoundHint);
    void render(const engine::ResultWindowView& window, const actions::ProgramResultTexts& content);

private:
    // What the sound and program windows show alike; their contents share the member names.
    template <class Content>
    void showCommon(const engine::ResultWindowView& window, const Content& content);

    std::unique_ptr<Ui::StatusWindow> ui_;
};

}  // namespace zt::app::run
