/*
 * Wraps the desktop's modal file, folder and colour dialogs. Each call blocks until the user
 * answers and returns an empty optional on cancel, so callers can keep their old value.
 */
#include "app/dialogs/pickers.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>

namespace zt::app {

std::optional<QString> DesktopPickers::saveFile(QWidget* parent, const QString& start, const QString& filter,
                                                const QString& defaultSuffix)
{
    QFileDialog dialog(parent, QString(), start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no extension: "shot" with "jpg" becomes "shot.jpg".
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> DesktopPickers::folder(QWidget* parent, const QString& start)
{
    const QString chosen = QFileDialog::getExistingDirectory(parent, QString(), start);
    if (chosen.isEmpty())
        return std::nullopt;
    return QDir::cleanPath(chosen);
}

std::optional<QColor> DesktopPickers::colour(QWidget* parent, const QColor& start)
{
    const QColor chosen = QColorDialog::getColor(start, parent);
    // getColor reports a cancelled dialog with an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

}  // namespace zt::app
