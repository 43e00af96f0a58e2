#pragma once
// The editor's buttons that are not menus: browsing for files and folders,
// adding to the history lists, the quick time buttons, the stopwatch's zero,
// the refresh buttons, the sound preview, the placeholder help and the
// scheme list itself.
#include "app/editor/editor_context.h"
#include "app/editor/named_children.h"

#include <QObject>

class QWidget;

namespace zt::app {

class PlaceholderHelpWindow;
class SoundPreview;

class EditorButtons : public QObject {
    Q_OBJECT
public:
    EditorButtons(QWidget& window, const NamedChildren& named, EditorContext& context, SoundPreview& preview,
                  QObject* parent = nullptr);

    // Shows the scheme list and its selection.
    void refreshSchemes();
    // The placeholder help window, once it was opened.
    PlaceholderHelpWindow* placeholderHelp() const { return placeholderHelp_; }

Q_SIGNALS:
    void fieldsChanged();

private:
    void connectBrowse();
    void connectHistories();
    void connectTimeButtons();
    void connectOthers();
    void browseSound();
    void browseProgram();
    void browseScreenshot();
    void openPlaceholderHelp();
    void onClick(const char* button, std::function<void()> handler);

    QWidget& window_;
    const NamedChildren& named_;
    EditorContext& context_;
    SoundPreview& preview_;
    PlaceholderHelpWindow* placeholderHelp_ = nullptr;
};

}  // namespace zt::app
