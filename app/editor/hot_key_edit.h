#pragma once
// The hot-key field of the key-press action: it records the key pressed in it
// with Shift, Ctrl and Alt as the action's 16-bit key value. Every key is
// recorded, F1, F2, Esc, Tab and Enter included, so none of them reaches the
// window while the field has the focus. A modifier alone shows as pending and
// completes nothing.
#include <QLineEdit>
#include <cstdint>

namespace zt::app {

class HotKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit HotKeyEdit(QWidget* parent = nullptr);

    std::uint16_t hotKey() const { return hotKey_; }
    // Shows the value; emits nothing.
    void setHotKey(std::uint16_t hotKey);

Q_SIGNALS:
    // The user pressed a combination into the field.
    void hotKeyRecorded(std::uint16_t hotKey);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showValue();

    std::uint16_t hotKey_ = 0;
};

}  // namespace zt::app
