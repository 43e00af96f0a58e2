#pragma once
// The pop-up menus of the main window: options (with the autoload choice),
// scheme save and delete, shortcuts, the four history lists, favourite times,
// time presets and the special keys of the key-press action. Each menu's items
// are enabled by the model just before it opens.
#include "app/editor/editor_context.h"
#include "app/editor/named_children.h"

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace zt::app {

class EditorMenus : public QObject {
    Q_OBJECT
public:
    EditorMenus(QWidget& window, const NamedChildren& named, EditorContext& context,
                std::function<void()> showOptionsDialog, QObject* parent = nullptr);

    QMenu* menu(const QString& name) const;
    // The autoload check marks as the menu shows them.
    task::AutoloadChoice autoload() const;

Q_SIGNALS:
    // The scheme list or the editor's fields changed outside the editor's handlers.
    void schemesChanged();
    void fieldsChanged();

private:
    QMenu* newMenu(const char* name);
    QAction* newItem(QMenu* menu, const char* name);
    void buildOptionsMenu(std::function<void()> showOptionsDialog);
    void buildSchemeMenus();
    void buildHistoryMenus();
    void buildFavouritesMenu();
    void buildPresetMenus();
    void buildSpecialKeysMenu();
    void showAutoload(const task::AutoloadChoice& choice);
    void saveSchemeAs();
    void show(const std::optional<task::SchemeMessage>& message);
    void report(const task::TaskFileResult& result);

    QWidget& window_;
    const NamedChildren& named_;
    EditorContext& context_;
};

}  // namespace zt::app
