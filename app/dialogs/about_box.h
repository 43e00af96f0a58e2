#pragma once
// The about box (Tfm_oprogramie): the program's name, version and build date,
// licence kind, home page and author, and the way to the contributors window.
#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class AboutBox;
}

namespace zt::i18n {
class Catalogue;
}

namespace zt::app {

class ContributorsWindow;

struct AboutLinks {
    QString homePage;         // empty: no home page line and button
    QString contactPage;      // empty: no contact button
    QString suggestionsMail;  // a "mailto:" link; empty: no e-mail line
    std::function<void(const QString&)> open;
};

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent);
    ~AboutBox() override;

    // Sets the texts and links and shows the box, modal over its parent.
    void showAbout(const i18n::Catalogue& catalogue, AboutLinks links);
    ContributorsWindow* contributors() const { return contributors_; }

private:
    void showContributors();

    std::unique_ptr<Ui::AboutBox> ui_;
    AboutLinks links_;
    const i18n::Catalogue* catalogue_ = nullptr;
    ContributorsWindow* contributors_ = nullptr;
};

}  // namespace zt::app
