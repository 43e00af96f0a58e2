#pragma once
// Whether the desktop has a tray to take the run's icon. The toolkit's own
// answer costs a round trip to the X server each time while there is no tray
// (and, with a tray over D-Bus, calls on the bus every time), and a run in the
// tray asks with every tick. So the answer is kept, and asked for again only
// after the desktop said a tray may have come or gone: the tray's X selection
// changed hands (XFixes), or the D-Bus tray's watcher or host came or went.
// Where neither can be heard (no X connection, no XFixes), every question is
// asked of the toolkit as before.
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>
#include <optional>

namespace zt::app::run {

class TrayPresence : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TrayPresence(QObject* parent = nullptr);
    ~TrayPresence() override;

    bool available();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // A tray came or went: the next question has a fresh answer. A moment
    // after the desktop's news, so that the toolkit has taken it in too.
    void changed();

private Q_SLOTS:
    void forget();

private:
    bool watchX11();
    void watchDBus();

    std::optional<bool> known_;
    QTimer settle_;
    bool watching_ = false;
    unsigned selection_ = 0;     // the tray's selection atom
    unsigned notifyEvent_ = 0;   // XFixes' SelectionNotify event code
};

}  // namespace zt::app::run
