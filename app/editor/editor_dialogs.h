#pragma once
// The dialogs the editor opens: file, folder and colour choosers and message
// boxes. Behind one interface so that tests answer them instead of a user and
// never block in a dialog's event loop.
#include "task/scheme_library.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace zt::i18n {
class Catalogue;
}

namespace zt::app {

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // Each returns an empty text (or nothing) when the user cancels.
    // `filters` are Qt name filters such as "Sounds (*.mp3 *.wav)".
    virtual QString openFile(QWidget* parent, const QString& title, const QStringList& filters,
                             const QString& start) = 0;
    // Asks before an existing file is chosen.
    virtual QString saveFile(QWidget* parent, const QString& title, const QStringList& filters, const QString& start,
                             const QString& defaultSuffix) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& start) = 0;
    virtual std::optional<QColor> chooseColour(QWidget* parent, const QColor& start) = 0;
    // Shows the message; true when it asked Yes/No and the answer was Yes.
    virtual bool message(QWidget* parent, const task::SchemeMessage& message) = 0;
};

// The desktop's dialogs.
class DesktopDialogs : public EditorDialogs {
public:
    QString openFile(QWidget* parent, const QString& title, const QStringList& filters, const QString& start) override;
    QString saveFile(QWidget* parent, const QString& title, const QStringList& filters, const QString& start,
                     const QString& defaultSuffix) override;
    QString chooseFolder(QWidget* parent, const QString& start) override;
    std::optional<QColor> chooseColour(QWidget* parent, const QColor& start) override;
    bool message(QWidget* parent, const task::SchemeMessage& message) override;
};

// Reports a task file that could not be read (when its reader asked for the
// report) or that stopped part-way (always).
void showTaskFileResult(EditorDialogs& dialogs, QWidget* parent, const i18n::Catalogue& catalogue,
                        const task::TaskFileResult& result);

}  // namespace zt::app
