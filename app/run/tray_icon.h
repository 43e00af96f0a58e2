#pragma once
// The tray icon (TrayIcon1) with its menu (Popup_ikonka). Qt speaks
// StatusNotifierItem when the desktop has a watcher and XEmbed otherwise.
#include "engine/countdown_view.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSystemTrayIcon>
#include <optional>

class QAction;
class QMenu;

namespace zt::i18n {
class Catalogue;
}

namespace zt::app::run {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(const i18n::Catalogue& catalogue, QObject* parent = nullptr);
    ~TrayIcon() override;

    // `trayAvailable`: whether the desktop has a tray to show the icon in
    // (false on a plain GNOME; see TrayPresence).
    void render(const engine::ShellScreen& shell, bool trayAvailable);
    QSystemTrayIcon& icon() { return icon_; }
    QMenu& menu() { return *menu_; }

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void showWindowChosen();     // ikonkapokazokno1
    void pauseResumeChosen();    // Pauzawznuf1
    void abortChosen();          // ikonkaprzerwij1
    void closeAppChosen();       // ikonkazakonczapp1

private:
    void activated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon icon_;
    QMenu* menu_;
    QAction* pauseAction_;
    std::optional<engine::IconColour> colour_;
    std::optional<QString> shownHint_;
    QElapsedTimer lastTrigger_;
};

}  // namespace zt::app::run
