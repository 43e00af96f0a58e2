#include "app/run/tray_icon.h"

#include "app/plain_text.h"
#include "app/run/run_icons.h"
#include "app/run/run_widgets.h"
#include "i18n/catalogue.h"

#include <QApplication>
#include <QMenu>
#include <QTextDocument>

namespace zt::app::run {

TrayIcon::TrayIcon(const i18n::Catalogue& catalogue, QObject* parent)
    : QObject(parent)
    , menu_(new QMenu)
{
    icon_.setObjectName(QStringLiteral("TrayIcon1"));
    menu_->setObjectName(QStringLiteral("Popup_ikonka"));
    auto add = [&](const char* name, const char* textId, const QIcon& pic = {}) {
        QAction* a = menu_->addAction(pic, catalogue.text(QLatin1String(textId)));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    QAction* show = add("ikonkapokazokno1", "000400", applicationIcon(engine::IconColour::Green));
    menu_->addSeparator();
    pauseAction_ = add("Pauzawznuf1", "000403");
    menu_->addSeparator();
    QAction* abort = add("ikonkaprzerwij1", "000401");
    menu_->addSeparator();
    QAction* close = add("ikonkazakonczapp1", "000402", picture(Picture::Close));
    connect(show, &QAction::triggered, this, &TrayIcon::showWindowChosen);
    connect(pauseAction_, &QAction::triggered, this, &TrayIcon::pauseResumeChosen);
    connect(abort, &QAction::triggered, this, &TrayIcon::abortChosen);
    connect(close, &QAction::triggered, this, &TrayIcon::closeAppChosen);
    // The menu before the first show: some hosts read it only once.
    icon_.setContextMenu(menu_);
    icon_.setIcon(applicationIcon(engine::IconColour::Green));
    connect(&icon_, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
}

TrayIcon::~TrayIcon()
{
    icon_.hide();
    delete menu_;
}

void TrayIcon::render(const engine::ShellScreen& shell, bool trayAvailable)
{
    if (colour_ != shell.icon) {
        colour_ = shell.icon;
        icon_.setIcon(applicationIcon(shell.icon));
    }
    // The hint carries the task's message and program and sound names; the
    // tray shows a tip that looks like markup as markup, so that one is escaped.
    // A tray over D-Bus announces every change of the hint to the panel: it is
    // set only when its text changes.
    if (!shownHint_ || *shownHint_ != shell.trayHint) {
        shownHint_ = shell.trayHint;
        QString hint = displayText(shell.trayHint);
        if (Qt::mightBeRichText(hint))
            hint = plainTextAsMarkup(hint);
        if (icon_.toolTip() != hint)
            icon_.setToolTip(hint);
    }
    pauseAction_->setEnabled(shell.trayPauseEnabled);
    const bool visible = shell.trayVisible && trayAvailable;
    if (icon_.isVisible() != visible)
        icon_.setVisible(visible);
}

void TrayIcon::activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        lastTrigger_.invalidate();
        Q_EMIT doubleClicked();
        break;
    case QSystemTrayIcon::Trigger:
        // Over D-Bus a double click arrives as two plain activations.
        if (lastTrigger_.isValid() && lastTrigger_.elapsed() <= QApplication::doubleClickInterval()) {
            lastTrigger_.invalidate();
            Q_EMIT doubleClicked();
        } else {
            lastTrigger_.start();
            Q_EMIT clicked();
        }
        break;
    default:
        break;
    }
}

}  // namespace zt::app::run
