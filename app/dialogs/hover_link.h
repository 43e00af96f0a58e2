#pragma once
// A label that acts as a link: underlined with the hand cursor while the mouse
// is over it, and a click runs `open`.
#include <QObject>
#include <functional>

class QLabel;

namespace zt::app {

class HoverLink : public QObject {
    Q_OBJECT
public:
    HoverLink(QLabel* label, std::function<void()> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHovered(bool hovered);

    QLabel* label_;
    std::function<void()> open_;
};

}  // namespace zt::app
