#include "app/language_chooser.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace zt::app {

LanguageChooser::LanguageChooser(const QList<LanguageButton>& buttons, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fm_wybierz_jezyk"));
    setWindowTitle(QStringLiteral("Language / Idioma / Taal / Jezyk / Sprache"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (const LanguageButton& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.objectName);
        button->setMinimumWidth(220);
        button->setEnabled(!b.code.isEmpty());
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
