#pragma once
// Much of what the windows show was not written by the program: the update
// server's news, scheme and file names, window titles, program output, the
// user's own catalogue. Qt guesses that a text with tags is markup and then
// follows its links and loads its images (an <img> of an endless file takes
// all memory), so message boxes and tool tips show every text as written.
// Every message box of the program is made here; labels are plain text in
// their forms.
#include <QMessageBox>
#include <QString>

class QApplication;

namespace zt::app {

// A message box whose text is never read as markup.
class PlainMessageBox : public QMessageBox {
public:
    PlainMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons = NoButton,
                    QWidget* parent = nullptr);
};

// Shows a modal message box with an OK button and waits for it.
void showPlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text);

// `text` as markup that shows exactly `text`, lines and spaces kept.
QString plainTextAsMarkup(const QString& text);

// Tool tips of every widget of `app` show their text as written.
void showToolTipsAsPlainText(QApplication& app);

}  // namespace zt::app
