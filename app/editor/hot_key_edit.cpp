/*
 * Turns key presses in a read-only line edit into a 16-bit value. event() hands key presses
 * directly to keyPressEvent(), which either shows held modifiers as pending text or stores and
 * emits a finished value. showValue() redraws from hotKey_, so pending text disappears on release
 * or when the focus leaves.
 */
#include "app/editor/hot_key_edit.h"

#include "app/hotkey_code.h"

#include <QKeyEvent>

namespace zt::app {

namespace {

QString pendingModifiers(Qt::KeyboardModifiers modifiers)
{
    QString text;
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift+");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt+");
    return text;
}

}  // namespace

HotKeyEdit::HotKeyEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    showValue();
}

void HotKeyEdit::setHotKey(std::uint16_t hotKey)
{
    hotKey_ = hotKey;
    showValue();
}

void HotKeyEdit::showValue()
{
    // Zero means no key and leaves the field empty.
    setText(hotKey_ ? hotKeyText(hotKey_) : QString());
}

bool HotKeyEdit::event(QEvent* event)
{
    // Tab and Backtab are keys to record here, not focus moves; and no
    // shortcut of the window may take a key away from the field.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    // Qt reports Shift+Tab as Backtab; it is encoded as Tab with the Shift modifier.
    const int key = event->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : event->key();
    if (isModifierKey(key)) {
        // Only the text changes: Ctrl and Shift held show "Ctrl+Shift+" while hotKey_ keeps its
        // last value.
        setText(pendingModifiers(event->modifiers()));
        return;
    }
    const std::uint16_t value = hotKeyFromQt(key, event->modifiers());
    // A key without a code leaves the earlier value in force and emits nothing.
    if (value == 0) {
        showValue();
        return;
    }
    hotKey_ = value;
    showValue();
    Q_EMIT hotKeyRecorded(value);
}

void HotKeyEdit::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (isModifierKey(event->key()))
        showValue();
}

void HotKeyEdit::focusOutEvent(QFocusEvent* event)
{
    showValue();
    QLineEdit::focusOutEvent(event);
}

}  // namespace zt::app
