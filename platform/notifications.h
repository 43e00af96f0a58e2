#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace zt::platform {

struct NotificationButton {
    QString key;    // what a click reports back
    QString label;  // what the button says
};

struct NotificationContent {
    QString summary;
    QString body;
    QString icon;  // a themed icon name; empty: none
    std::vector<NotificationButton> buttons;
    // Stays until the user acts on it and is shown even in do-not-disturb modes.
    bool critical = false;
};

// What happens to the notification on the desktop. Reported later, on the
// user-interface thread, never from inside show() or close().
struct NotificationEvents {
    // A button was clicked; the key of its NotificationButton.
    std::function<void(const QString& key)> buttonClicked;
    // No notification server took it (none answers, it failed, or it cannot
    // show the buttons the content asks for): warn the user another way.
    std::function<void()> unavailable;
    // The user closed it, or it expired; not reported after close().
    std::function<void()> closedOnDesktop;
};

// One notification on the desktop, kept up to date: showing it again replaces
// its content in place instead of adding another one.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void setEvents(NotificationEvents events) = 0;
    virtual void show(const NotificationContent& content) = 0;
    // Removes it from the desktop; nothing is reported about it afterwards.
    virtual void close() = 0;
};

}  // namespace zt::platform
