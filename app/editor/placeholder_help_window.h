#pragma once
// Tfm_daty_wildcardy_pomoc: the help on the date and time placeholders of the
// screenshot target, with the target to edit and a live preview of what it
// expands to now. Modal to the main window while shown; created on first use
// and kept.
#include <QDialog>
#include <functional>

namespace zt::i18n {
class Catalogue;
}

namespace zt::app {

class PlaceholderHelpWindow : public QDialog {
    Q_OBJECT
public:
    PlaceholderHelpWindow(const i18n::Catalogue& catalogue, std::function<QString(const QString&)> expand,
                          QWidget* parent);

    // Fills the texts for the mode and the field, runs the preview and shows
    // the window centred on its parent.
    void showFor(const QString& target, bool oneFileMode);
    QString target() const;

Q_SIGNALS:
    // Accept: the trimmed target and the text as typed (the field's hint).
    void targetAccepted(const QString& trimmed, const QString& typed);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void preview();
    void applyTexts(bool oneFileMode);

    const i18n::Catalogue& catalogue_;
    std::function<QString(const QString&)> expand_;
};

}  // namespace zt::app
