/*
 * Answers the editor's dialog requests with Qt's modal choosers and a message box, and turns a
 * cancel into an empty text, nothing or false. showTaskFileResult goes through the interface
 * instead of these dialogs, so it works with whichever implementation the caller passes.
 */
#include "app/editor/editor_dialogs.h"

#include "app/plain_text.h"
#include "i18n/catalogue.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace zt::app {

QString DesktopDialogs::openFile(QWidget* parent, const QString& title, const QStringList& filters,
                                 const QString& start)
{
    // Qt expects several name filters in one string, parted by ";;".
    return QFileDialog::getOpenFileName(parent, title, start, filters.join(QStringLiteral(";;")));
}

QString DesktopDialogs::saveFile(QWidget* parent, const QString& title, const QStringList& filters,
                                 const QString& start, const QString& defaultSuffix)
{
    // A dialog object is used because the static getSaveFileName takes no default suffix. Qt adds
    // the suffix only to a name without one: with "jpg", "shot" becomes "shot.jpg" but "shot.png"
    // stays.
    QFileDialog dialog(parent, title, start, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString DesktopDialogs::chooseFolder(QWidget* parent, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, QString(), start);
}

std::optional<QColor> DesktopDialogs::chooseColour(QWidget* parent, const QColor& start)
{
    const QColor colour = QColorDialog::getColor(start, parent);
    // An invalid colour is how QColorDialog reports a cancel.
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

bool DesktopDialogs::message(QWidget* parent, const task::SchemeMessage& message)
{
    const auto icon = message.icon == task::SchemeMessage::Icon::Error ? QMessageBox::Critical : QMessageBox::Information;
    const bool yesNo = message.buttons == task::SchemeMessage::Buttons::YesNo;
    PlainMessageBox box(icon, message.caption, message.text,
                        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // A box with only an OK button therefore gives false.
    return box.exec() == QMessageBox::Yes;
}

void showTaskFileResult(EditorDialogs& dialogs, QWidget* parent, const i18n::Catalogue& catalogue,
                        const task::TaskFileResult& result)
{
    // With neither a text nor a text id there is nothing to report.
    if (result.message.isEmpty() && result.messageId.isEmpty())
        return;
    task::SchemeMessage message;
    message.icon = task::SchemeMessage::Icon::Error;
    message.caption = catalogue.text(QStringLiteral("000095"));
    // A ready text wins over the id, which is looked up only when the text is empty.
    message.text = result.message.isEmpty() ? catalogue.text(result.messageId) : result.message;
    dialogs.message(parent, message);
}

}  // namespace zt::app
