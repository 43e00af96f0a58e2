#pragma once
// fm_wybierz_jezyk: the first-run language chooser. No close box; it closes as
// soon as a language button is pressed and yields that button's code. It
// opens with the first enabled button focused and default, so Return picks it.
#include "i18n/language_choice.h"

#include <QDialog>
#include <QList>

namespace zt::app {

class LanguageChooser : public QDialog {
    Q_OBJECT
public:
    explicit LanguageChooser(const QList<i18n::LanguageButton>& buttons, QWidget* parent = nullptr);
    QString chosenCode() const { return chosen_; }

protected:
    void reject() override {}  // Esc and the window manager's close do nothing
    void showEvent(QShowEvent* event) override;

private:
    QString chosen_;
};

}  // namespace zt::app
