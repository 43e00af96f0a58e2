#pragma once
// The contributors window (Tfm_contributors): the libraries and tools the
// program is built on, and its language catalogues. Both lists are refilled
// at every showing.
#include <QDialog>
#include <memory>

namespace Ui {
class ContributorsWindow;
}

namespace zt::i18n {
class Catalogue;
}

namespace zt::app {

class ContributorsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ContributorsWindow(QWidget* parent);
    ~ContributorsWindow() override;

    void applyTexts(const i18n::Catalogue& catalogue);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillLists();

    std::unique_ptr<Ui::ContributorsWindow> ui_;
};

}  // namespace zt::app
