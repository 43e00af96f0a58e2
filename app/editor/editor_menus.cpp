/*
 * Builds the editor's popup menus once, at construction, and connects each to the button or parent
 * menu that opens it. Menus and fixed items carry object names, through which later code finds
 * them again. What depends on the moment, such as enabled items, favourites and preset times, is
 * worked out in the button's click handler just before the menu opens. A chosen item acts on the
 * models in the context, and changes to schemes or histories are announced with schemesChanged or
 * fieldsChanged. The window, names and context are held by reference and must outlive this object.
 */
#include "app/editor/editor_menus.h"

#include "app/editor/editor_dialogs.h"
#include "app/editor/popup_position.h"
#include "i18n/catalogue.h"
#include "task/favourite_times.h"
#include "task/history.h"
#include "task/task_editor.h"
#include "task/task_file_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QMenu>

namespace zt::app {

namespace {

// One entry of the special keys menu: the item's object name, its visible text and the code passed
// to setHotKey when it is chosen.
struct SpecialKey {
    const char* item;
    const char* caption;
    std::uint16_t key;
};
// Fixed captions: the names of the keys are the same in every language.
constexpr SpecialKey kSpecialKeys[] = {
    {"Ctrl1", "Ctrl", 17},          {"Shift1", "Shift", 16},          {"Alt2", "Alt", 165},
    {"Alt1", "Alt (Menu)", 164},    {"Spacebar1", "Spacebar", 32},    {"Enter1", "Enter", 13},
    {"Escape1", "Escape", 27},      {"ab1", "Tab", 9},                {"Backspace1", "Backspace", 8},
    {"ScrollLock1", "Scroll Lock", 145}, {"PrintScreen1", "Print Screen", 44}, {"Del1", "Num Del", 46},
};

// Ties one history to its controls: the object names of the popup, of the button that opens it and
// of its remove and clear items. A new history needs only a row in the table below, as long as its
// button exists in the window.
struct HistoryMenu {
    const char* menu;
    const char* button;
    const char* remove;
    const char* clear;
    task::HistoryField field;
};
constexpr HistoryMenu kHistoryMenus[] = {
    {"PopupMenu_teksty", "SpeedButton11", "usun1", "Wyczysc1", task::HistoryField::Messages},
    {"PopupMenu_dzwieki", "SpeedButton6", "Usun2", "wyczysc2", task::HistoryField::SoundFiles},
    {"PopupMenu_uruchom", "SpeedButton4", "usun3", "wyczysc3", task::HistoryField::Programs},
    {"PopupMenu_screnshoty_sciezki", "SpeedButton23", "usun4", "wyczysc4", task::HistoryField::Screenshots},
};

// Preset buttons of the time panel: durations in minutes.
constexpr int kPresetMinutes[] = {1, 5, 10, 15, 30, 45, 60, 90, 120, 180};

// The condition decides both how the times are offered and which picker receives the chosen one.
struct PresetButton {
    const char* button;
    task::Condition condition;
};
constexpr PresetButton kPresetButtons[] = {
    {"sel_ogodzinie", task::Condition::AtTime},
    {"sel_zaokreslony", task::Condition::AfterDelay},
    {"sel_cyklicznie", task::Condition::Cyclic},
    {"sel_bezczynnosc", task::Condition::IdleRepeating},
};

// Hours stay unpadded and minutes take two digits: 5 gives "0:05", 90 gives "1:30" and 180 gives
// "3:00".
QString durationCaption(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

EditorMenus::EditorMenus(QWidget& window, const NamedChildren& named, EditorContext& context,
                         std::function<void()> showOptionsDialog,
                         QObject* parent)
    : QObject(parent)
    , window_(window)
    , named_(named)
    , context_(context)
{
    buildOptionsMenu(std::move(showOptionsDialog));
    buildSchemeMenus();
    buildHistoryMenus();
    buildFavouritesMenu();
    buildPresetMenus();
    buildSpecialKeysMenu();
}

// The menu becomes a child of the window, not of this object, so the window deletes it. Lookups
// through named_ must therefore see children that were added after named_ was made.
QMenu* EditorMenus::newMenu(const char* name)
{
    auto* menu = new QMenu(&window_);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// The item starts without a caption and is known by its object name alone.
QAction* EditorMenus::newItem(QMenu* menu, const char* name)
{
    QAction* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    return item;
}

QMenu* EditorMenus::menu(const QString& name) const
{
    return named_.find<QMenu>(name);
}

void EditorMenus::buildOptionsMenu(std::function<void()> showOptionsDialog)
{
    QMenu* options = newMenu("PopupMenu_opcje");
    QAction* global = newItem(options, "Globalneustawienia1");
    // The callback may be empty, and the item then does nothing.
    connect(global, &QAction::triggered, this, [showOptionsDialog] {
        if (showOptionsDialog)
            showOptionsDialog();
    });
    QMenu* defaults = newMenu("Domyslnewartosci1Menu");
    // The entry seen in the options menu is the submenu's own action, so that action gets the item
    // name and the menu itself the name ending in "Menu".
    defaults->menuAction()->setObjectName(QStringLiteral("Domyslnewartosci1"));
    options->addMenu(defaults);
    QAction* lastUsed = newItem(defaults, "Ostatniouyte1");
    QAction* saved = newItem(defaults, "Wczytajzapisane1");
    // Both items must be checkable before showAutoload sets their marks, since an action that is
    // not checkable does not count as checked.
    lastUsed->setCheckable(true);
    saved->setCheckable(true);
    defaults->addSeparator();
    QAction* saveNow = newItem(defaults, "Zapiszjakodomylneteraz1");
    // This first call also reports the start-up choice through autoloadChanged if that callback is
    // already set.
    showAutoload(context_.autoload);

    // A checkable item has already flipped its mark when it reports the
    // trigger: the model's marks are the ones to toggle.
    connect(lastUsed, &QAction::triggered, this, [this] {
        showAutoload(task::ToggleAutoloadLastUsed(context_.autoload, context_.configFolder));
    });
    connect(saved, &QAction::triggered, this, [this] {
        showAutoload(task::ToggleAutoloadSaved(context_.autoload, context_.configFolder));
    });
    connect(saveNow, &QAction::triggered, this,
            [this] { task::SaveDefaultTask(context_.editor.task(), context_.configFolder); });

    auto* button = named_.find<QAbstractButton>(QStringLiteral("SpeedButton7"));
    connect(button, &QAbstractButton::clicked, this, [this, options, button] { popupMenuFor(*options, button); });
}

// Reads the marks from the menu items, not from the context. showAutoload sets both alike, so they
// agree once a trigger has been handled.
task::AutoloadChoice EditorMenus::autoload() const
{
    return {named_.find<QAction>(QStringLiteral("Ostatniouyte1"))->isChecked(),
            named_.find<QAction>(QStringLiteral("Wczytajzapisane1"))->isChecked()};
}

// The one place where the marks, the context and the listener are brought in line. setChecked does
// not emit triggered, so the toggle handlers do not run again. The context is updated before the
// callback, which can therefore already read the new choice there.
void EditorMenus::showAutoload(const task::AutoloadChoice& choice)
{
    named_.find<QAction>(QStringLiteral("Ostatniouyte1"))->setChecked(choice.lastUsed);
    named_.find<QAction>(QStringLiteral("Wczytajzapisane1"))->setChecked(choice.saved);
    context_.autoload = choice;
    if (context_.autoloadChanged)
        context_.autoloadChanged(choice);
}

void EditorMenus::buildSchemeMenus()
{
    // The handlers capture this reference and so refer to the library itself, which must live as
    // long as the connections.
    task::SchemeLibrary& schemes = context_.schemes;

    QMenu* save = newMenu("PopupMenu_schematy_zapisz");
    connect(newItem(save, "Zapisz1"), &QAction::triggered, this, [this, &schemes] {
        // The signal follows even when the save returned a message, and only after that message
        // was closed.
        show(schemes.save());
        Q_EMIT schemesChanged();
    });
    connect(newItem(save, "Zapiszjako1"), &QAction::triggered, this, &EditorMenus::saveSchemeAs);
    auto* saveButton = named_.find<QAbstractButton>(QStringLiteral("SpeedButton10"));
    connect(saveButton, &QAbstractButton::clicked, this, [this, &schemes, save, saveButton] {
        // The library decides at each click what saving means now: refuse, offer the choice
        // between save and save as, or go straight to the file dialog.
        switch (schemes.saveButton()) {
        case task::SchemeLibrary::SaveStep::Refused:
            Q_EMIT fieldsChanged();  // the faulty fields are highlighted now
            break;
        case task::SchemeLibrary::SaveStep::ShowSaveMenu:
            popupMenuFor(*save, saveButton);
            break;
        case task::SchemeLibrary::SaveStep::ShowSaveAs:
            saveSchemeAs();
            break;
        }
    });

    QMenu* remove = newMenu("popupmenu_schematy_usun");
    QAction* deleteOne = newItem(remove, "Usu1");
    QAction* deleteAll = newItem(remove, "Usuwszystkie1");
    connect(deleteOne, &QAction::triggered, this, [this, &schemes] {
        // The result is kept until listeners have heard of the change, so they are not left
        // waiting behind an error box.
        const task::TaskFileResult result = schemes.deleteSelected();
        Q_EMIT schemesChanged();
        report(result);
    });
    connect(deleteAll, &QAction::triggered, this, [this, &schemes] {
        // Only a Yes goes on; No or a closed box leaves the schemes as they are.
        if (!context_.dialogs.message(&window_, schemes.deleteAllQuestion()))
            return;
        // The signal is sent with or without an error, and before the error is shown.
        const std::optional<task::SchemeMessage> error = schemes.deleteAll();
        Q_EMIT schemesChanged();
        show(error);
    });
    auto* deleteButton = named_.find<QAbstractButton>(QStringLiteral("SpeedButton2"));
    connect(deleteButton, &QAbstractButton::clicked, this,
            [&schemes, remove, deleteOne, deleteAll, deleteButton] {
                // The state is asked for at each click, because saving, deleting or selecting a
                // scheme can change it while the menu lives on.
                const task::RemoveMenuState state = schemes.deleteMenuState();
                deleteOne->setEnabled(state.removeEnabled);
                deleteAll->setEnabled(state.clearEnabled);
                popupMenuFor(*remove, deleteButton);
            });

    QMenu* shortcuts = newMenu("PopupMenu_dla_skrotow");
    QAction* desktop = newItem(shortcuts, "Napulpicie1");
    QAction* autostart = newItem(shortcuts, "Wautostarcie1");
    shortcuts->addSeparator();
    QAction* openFolder = newItem(shortcuts, "PokaprogramystartujcezWindows1");
    // makeShortcut returns a message in every case, so the user gets an answer after each attempt.
    connect(desktop, &QAction::triggered, this, [this, &schemes] {
        context_.dialogs.message(&window_,
                                 schemes.makeShortcut(task::ShortcutPlace::Desktop, context_.shell, context_.program));
    });
    connect(autostart, &QAction::triggered, this, [this, &schemes] {
        context_.dialogs.message(
            &window_, schemes.makeShortcut(task::ShortcutPlace::Autostart, context_.shell, context_.program));
    });
    connect(openFolder, &QAction::triggered, this, [this, &schemes] { schemes.openStartupFolder(context_.shell); });
    auto* shortcutButton = named_.find<QAbstractButton>(QStringLiteral("SpeedButton12"));
    connect(shortcutButton, &QAbstractButton::clicked, this,
            [&schemes, shortcuts, desktop, autostart, shortcutButton] {
                // Only the two items that make a shortcut depend on this state; the one that opens
                // the startup folder stays enabled.
                desktop->setEnabled(schemes.shortcutsEnabled());
                autostart->setEnabled(schemes.shortcutsEnabled());
                popupMenuFor(*shortcuts, shortcutButton);
            });
}

// Reached from the save menu's item and also directly from the save button when the library asks
// for it.
void EditorMenus::saveSchemeAs()
{
    task::SchemeLibrary& schemes = context_.schemes;
    const i18n::Catalogue& texts = context_.catalogue;
    // The translated text may already contain the pattern. It is added only when missing, so
    // "Schemes" becomes "Schemes (*.sch)" and a text with "*.sch" stays as it is.
    QString filter = texts.text(QStringLiteral("000136"));
    if (!filter.contains(QLatin1String("*.sch")))
        filter += QStringLiteral(" (*.sch)");
    // Without a suggested name the dialog gets just the folder. With the folder "/home/plans" and
    // the name "work" it gets "/home/plans/work.sch", which also fills in the file name.
    QString start = schemes.saveAsFolder();
    if (!schemes.saveAsSuggestedName().isEmpty())
        start += QLatin1Char('/') + schemes.saveAsSuggestedName() + QStringLiteral(".sch");
    const QString chosen =
        context_.dialogs.saveFile(&window_, texts.text(QStringLiteral("000135")), {filter}, start, QStringLiteral("sch"));
    // Cancelled: nothing is saved and no change is announced.
    if (chosen.isEmpty())
        return;
    show(schemes.saveAs(chosen));
    Q_EMIT schemesChanged();
}

// An absent message means there is nothing to tell. The answer is ignored, so this suits messages
// that only inform.
void EditorMenus::show(const std::optional<task::SchemeMessage>& message)
{
    if (message)
        context_.dialogs.message(&window_, *message);
}

void EditorMenus::report(const task::TaskFileResult& result)
{
    showTaskFileResult(context_.dialogs, &window_, context_.catalogue, result);
}

void EditorMenus::buildHistoryMenus()
{
    for (const HistoryMenu& h : kHistoryMenus) {
        QMenu* menu = newMenu(h.menu);
        QAction* remove = newItem(menu, h.remove);
        QAction* clear = newItem(menu, h.clear);
        // The handlers take a copy of the field, as they run long after this loop.
        const task::HistoryField field = h.field;
        connect(remove, &QAction::triggered, this, [this, field] {
            // Only the field is named here; which entry goes is left to the history model.
            context_.histories.remove(field);
            Q_EMIT fieldsChanged();
        });
        connect(clear, &QAction::triggered, this, [this, field] {
            context_.histories.clear(field);
            Q_EMIT fieldsChanged();
        });
        auto* button = named_.find<QAbstractButton>(QLatin1String(h.button));
        connect(button, &QAbstractButton::clicked, this, [this, field, menu, remove, clear, button] {
            // Asked anew at each click, since the history and the field's text change between
            // openings.
            const task::RemoveMenuState state = context_.histories.menuState(field);
            remove->setEnabled(state.removeEnabled);
            clear->setEnabled(state.clearEnabled);
            popupMenuFor(*menu, button);
        });
    }
}

void EditorMenus::buildFavouritesMenu()
{
    QMenu* menu = newMenu("PopupMenu_ulub_godziny");
    // Fills the menu from a fresh list of items. The click handler below holds its own copy of
    // this lambda, so it stays usable after this function returns.
    const auto rebuild = [this, menu](const QList<task::FavouriteMenuItem>& items) {
        // Clearing deletes the actions the menu owns, and their connections go with them, so
        // handlers do not pile up from one opening to the next.
        menu->clear();
        for (const task::FavouriteMenuItem& item : items) {
            switch (item.kind) {
            case task::FavouriteMenuItem::Kind::Separator:
                menu->addSeparator();
                break;
            case task::FavouriteMenuItem::Kind::Favourite: {
                QAction* action = menu->addAction(item.caption);
                // Copied because the list of items is gone by the time the user chooses one.
                const QString caption = item.caption;
                connect(action, &QAction::triggered, this,
                        [this, caption] { task::ApplyFavourite(context_.editor, caption); });
                break;
            }
            case task::FavouriteMenuItem::Kind::AddCurrent: {
                // For this kind and for Clear the caption is a text id for the catalogue, while a
                // favourite's caption is shown and applied as it stands.
                QAction* action = menu->addAction(context_.catalogue.text(item.caption));
                action->setObjectName(QStringLiteral("favouriteAddCurrent"));
                connect(action, &QAction::triggered, this, [this] {
                    // No signal is needed here: the next click builds the menu from the
                    // configuration folder again.
                    task::AddCurrentTimeFavourite(context_.editor.task(), context_.configFolder);
                });
                break;
            }
            case task::FavouriteMenuItem::Kind::Clear: {
                QAction* action = menu->addAction(context_.catalogue.text(item.caption));
                action->setObjectName(QStringLiteral("favouriteClear"));
                connect(action, &QAction::triggered, this,
                        [this] { task::ClearFavourites(context_.configFolder); });
                break;
            }
            }
        }
    };
    auto* button = named_.find<QAbstractButton>(QStringLiteral("SpeedButton27"));
    connect(button, &QAbstractButton::clicked, this, [this, menu, rebuild, button] {
        rebuild(task::BuildFavouriteMenu(context_.configFolder));
        popupMenuFor(*menu, button);
    });
}

void EditorMenus::buildPresetMenus()
{
    for (const PresetButton& p : kPresetButtons) {
        QMenu* menu = newMenu("presetMenu");
        // Replaces the shared name given above with one made from the button's, such as
        // "sel_cyklicznieMenu", so that the four menus can be told apart.
        menu->setObjectName(QLatin1String(p.button) + QStringLiteral("Menu"));
        const task::Condition condition = p.condition;
        auto* button = named_.find<QAbstractButton>(QLatin1String(p.button));
        connect(button, &QAbstractButton::clicked, this, [this, menu, condition, button] {
            // A clock time is offered as the time that far from now.
            menu->clear();
            // Read once for each opening, so that all the rows count from the same moment.
            const QTime now = QTime::currentTime();
            for (int minutes : kPresetMinutes) {
                // A duration is held as a time of day counted from just after midnight: 90 minutes
                // become 01:30:00.001.
                QTime time = QTime(0, 0, 0, 1).addSecs(minutes * 60);
                QString caption = durationCaption(minutes);
                if (condition == task::Condition::AtTime) {
                    // The seconds of the current time are dropped, and QTime wraps at midnight: at
                    // 23:50:40 the 15-minute row gives 00:05 and reads "+0:15", an arrow and
                    // "00:05".
                    time = QTime(now.hour(), now.minute()).addSecs(minutes * 60);
                    caption = QStringLiteral("+%1  \u2192  %2").arg(caption, time.toString(QStringLiteral("HH:mm")));
                }
                QAction* action = menu->addAction(caption);
                // The time is fixed when the menu opens, not when a row is chosen, so the picker
                // gets the time the row shows even if the menu stayed open for a while.
                connect(action, &QAction::triggered, this, [this, condition, time] {
                    // A condition without a picker leaves the task unchanged.
                    if (const std::optional<task::Picker> picker = task::pickerOf(condition))
                        context_.editor.setTime(*picker, time);
                });
            }
            popupMenuFor(*menu, button);
        });
    }
}

void EditorMenus::buildSpecialKeysMenu()
{
    QMenu* menu = newMenu("PopupMenu_klawisze_dla_keypress");
    for (const SpecialKey& k : kSpecialKeys) {
        QAction* item = newItem(menu, k.item);
        item->setText(QLatin1String(k.caption));
        // The handler keeps the code itself, so it does not depend on the loop variable.
        const std::uint16_t key = k.key;
        connect(item, &QAction::triggered, this, [this, key] { context_.editor.setHotKey(key); });
    }
    auto* button = named_.find<QAbstractButton>(QStringLiteral("SpeedButton21"));
    // These items do not depend on the task's state, so the click only has to open the menu.
    connect(button, &QAbstractButton::clicked, this, [menu, button] { popupMenuFor(*menu, button); });
}

}  // namespace zt::app
