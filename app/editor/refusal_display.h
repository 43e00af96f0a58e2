#pragma once
// What a refused activation or scheme save shows: the editor model names the
// refused fields and what each accepts; this marks them with an error frame
// (and an error icon where the field has a text line) that reads on any
// palette and colour setting, says what is wrong in the message line at the
// foot of the editor, gives the fields that text as accessible description and
// moves the keyboard focus to the first one.
#include <QHash>
#include <QObject>
#include <QPointer>

class QAction;
class QLabel;
class QWidget;

namespace zt::i18n {
class Catalogue;
}
namespace zt::task {
class TaskEditor;
}

namespace zt::app {

class RefusalDisplay : public QObject {
    Q_OBJECT
public:
    RefusalDisplay(QWidget& root, QLabel& messageLine, task::TaskEditor& editor, const i18n::Catalogue& catalogue,
                   QObject* parent = nullptr);
    ~RefusalDisplay() override;

    // Marks every field the model holds invalid; the binder calls it for each
    // field at each refresh.
    void mark(QWidget* field, bool invalid);
    // Shows the editor's refusals in the message line (after a language switch too).
    void update();

private:
    void focusFirst();

    QWidget& root_;
    QLabel& line_;
    task::TaskEditor& editor_;
    const i18n::Catalogue& catalogue_;
    QHash<QWidget*, QPointer<QWidget>> frames_;
    QHash<QWidget*, QPointer<QAction>> icons_;
    QList<QPointer<QWidget>> described_;
};

}  // namespace zt::app
