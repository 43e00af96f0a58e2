#pragma once
// fm_wybierz_jezyk: the first-run language chooser. No close box; it closes as
// soon as a language button is pressed and yields that button's code.
#include <QDialog>
#include <QList>

namespace zt::app {

struct LanguageButton {
    QString objectName;  // BitBtn1 ...
    QString caption;
    QString code;        // empty: the button offers no language and is disabled
};

class LanguageChooser : public QDialog {
    Q_OBJECT
public:
    explicit LanguageChooser(const QList<LanguageButton>& buttons, QWidget* parent = nullptr);
    QString chosenCode() const { return chosen_; }

protected:
    void reject() override {}  // Esc and the window manager's close do nothing

private:
    QString chosen_;
};

}  // namespace zt::app
