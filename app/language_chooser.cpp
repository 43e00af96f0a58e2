#include "app/language_chooser.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace zt::app {

LanguageChooser::LanguageChooser(const QList<i18n::LanguageButton>& buttons, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fm_wybierz_jezyk"));
    setWindowTitle(i18n::languageChooserTitle());
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    QPushButton* firstEnabled = nullptr;
    for (const i18n::LanguageButton& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.objectName);
        button->setMinimumWidth(220);
        button->setEnabled(b.enabled && !b.code.isEmpty());
        // Return presses the focused button, as in any dialog.
        button->setAutoDefault(true);
        if (!firstEnabled && button->isEnabled())
            firstEnabled = button;
        const QString code = b.code;
        connect(button, &QPushButton::clicked, this, [this, code] {
            chosen_ = code;
            accept();
        });
        layout->addWidget(button);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A keyboard user can pick a language with Return at once.
    if (firstEnabled) {
        firstEnabled->setDefault(true);
        firstEnabled->setFocus(Qt::OtherFocusReason);
    }
}

void LanguageChooser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focus is drawn from the start, not only after the first Tab, so it
    // is plain which language Return picks. Showing the window resets this.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace zt::app
