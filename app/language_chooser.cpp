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
    for (const i18n::LanguageButton& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.objectName);
        button->setMinimumWidth(220);
        button->setEnabled(b.enabled && !b.code.isEmpty());
        button->setAutoDefault(false);
        const QString code = b.code;
        connect(button, &QPushButton::clicked, this, [this, code] {
            chosen_ = code;
            accept();
        });
        layout->addWidget(button);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace zt::app
