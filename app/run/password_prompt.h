#pragma once
// The password prompt (fm_podal_haslo). It shows a PromptScreen and reports
// the entry; whether the entry is right is the scheduler's decision.
#include "engine/countdown_view.h"

#include <QDialog>
#include <memory>

namespace Ui {
class PasswordPrompt;
}

namespace zt::app::run {

class PasswordPrompt : public QDialog {
    Q_OBJECT
public:
    explicit PasswordPrompt(QWidget* parent = nullptr);
    ~PasswordPrompt() override;

    // Shows, hides and fills the window; a window that appears is centred and
    // its entry is empty and focused.
    void render(const engine::PromptScreen& screen);
    void clearEntry();

Q_SIGNALS:
    void okClicked(const QString& entry);  // BitBtn1, Enter
    void cancelled();                      // BitBtn2, Esc, closing the window

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::PasswordPrompt> ui_;
};

}  // namespace zt::app::run
