/*
 * Builds the map from button names to icons out of one constant table. Each row gives a theme name
 * and a bundled file to themeIconOr(), and rows that ask for the same pair share one icon. Nothing
 * is kept between calls, so a call after a theme change builds the map anew.
 */
#include "app/editor/button_pictures.h"

#include "app/theme_icon.h"

// Outside any namespace: the resource initialiser is a global function.
static void initEditorIcons()
{
    Q_INIT_RESOURCE(editor_icons);
}

namespace zt::app {

namespace {

struct ButtonIcon {
    const char* button;
    const char* theme;
    const char* bundled;
};
constexpr ButtonIcon kIcons[] = {
    {"SpeedButton10", "document-save", "save"},       {"SpeedButton2", "edit-delete", "delete"},
    {"SpeedButton12", "emblem-symbolic-link", "shortcut"}, {"SpeedButton7", "configure", "options"},
    {"SpeedButton8", "help-browser", "help"},         {"SpeedButton15", "list-add", "add"},
    {"SpeedButton13", "list-add", "add"},             {"SpeedButton14", "list-add", "add"},
    {"SpeedButton24", "list-add", "add"},             {"SpeedButton11", "go-down", "list"},
    {"SpeedButton6", "go-down", "list"},              {"SpeedButton4", "go-down", "list"},
    {"SpeedButton23", "go-down", "list"},             {"SpeedButton5", "document-open", "open"},
    {"SpeedButton30", "document-open", "open"},       {"SpeedButton31", "document-open", "open"},
    {"SpeedButton3", "document-open", "open"},        {"SpeedButton22", "document-open", "open"},
    {"SpeedButton19", "view-refresh", "refresh"},     {"SpeedButton28", "view-refresh", "refresh"},
    {"btn_sound_play", "media-playback-start", "play"}, {"btn_sound_pause", "media-playback-stop", "stop"},
    {"SpeedButton16", "appointment-new", "now"},      {"SpeedButton27", "bookmarks", "favourite"},
    {"SpeedButton26", "crosshairs", "crosshair"},     {"SpeedButton25", "help-hint", "help"},
    {"btn_Aktywuj", "media-playback-start", "activate"},
};

}  // namespace

ButtonPictures makeButtonPictures()
{
    // Comes before the loop, which hands out paths under :/editor/icons. Where the resource is
    // linked from a static library, Qt registers it only through such a call.
    initEditorIcons();
    // Several buttons show the same picture: each is looked up and read once.
    QHash<QString, QIcon> made;
    ButtonPictures pictures;
    for (const ButtonIcon& i : kIcons) {
        // Both names make the key, since one theme name can have different bundled files:
        // media-playback-start goes with play in one row and with activate in another.
        // SpeedButton15, 13, 14 and 24 all give "list-add|add", so the first makes the icon and
        // the other three reuse it.
        const QString key = QLatin1String(i.theme) + QLatin1Char('|') + QLatin1String(i.bundled);
        auto picture = made.find(key);
        if (picture == made.end())
            picture = made.insert(key, themeIconOr(QLatin1String(i.theme),
                                                   QStringLiteral(":/editor/icons/%1.svg").arg(QLatin1String(i.bundled))));
        pictures.insert(QLatin1String(i.button), *picture);
    }
    return pictures;
}

}  // namespace zt::app
