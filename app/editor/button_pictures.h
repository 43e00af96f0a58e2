#pragma once
// The pictures of the editor's buttons: the desktop theme's icon of each
// button's name, else the bundled one.
#include <QHash>
#include <QIcon>
#include <QString>

namespace zt::app {

using ButtonPictures = QHash<QString, QIcon>;  // button's object name -> picture

// Draws nothing, so any thread may make them, as long as no other thread
// looks an icon up by name or changes the icon theme meanwhile.
ButtonPictures makeButtonPictures();

}  // namespace zt::app
