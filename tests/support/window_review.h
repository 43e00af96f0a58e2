#pragma once
// Checks of a window on screen that need no human eye, and the picture that
// does: a text that does not wrap fits its control, controls with text never
// cover each other, no catalogue id is left on screen. The picture is kept in
// ZT_ARTIFACTS/<language>/<name>.png for review.
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>
#include <gtest/gtest.h>

#include <utility>

#ifndef ZT_ARTIFACTS
#error "define ZT_ARTIFACTS: the folder that keeps the pictures"
#endif

namespace zt::test {

inline QString withoutAccelerator(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

inline int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room a control has for its text, and the text it shows; width -1 when
// the control wraps or shows no text.
inline std::pair<int, int> textAndRoom(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty())
            return {-1, -1};
        QString text = label->text();
        if (Qt::mightBeRichText(text)) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            text = doc.toPlainText();
        } else if (label->buddy()) {
            text = withoutAccelerator(text);  // drawn as an underlined key letter
        }
        const int room = label->contentsRect().width() - 2 * qMax(0, label->margin()) - qMax(0, label->indent());
        return {widestLine(label->fontMetrics(), text), room};
    }
    if (auto* check = qobject_cast<QCheckBox*>(w); check || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        if (button->text().isEmpty())
            return {-1, -1};
        return {button->sizeHint().width(), button->width()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty() || (qobject_cast<QToolButton*>(w) &&
                                         static_cast<QToolButton*>(w)->toolButtonStyle() == Qt::ToolButtonIconOnly))
            return {-1, -1};
        int needed = widestLine(button->fontMetrics(), withoutAccelerator(button->text()));
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        return {needed, button->contentsRect().width() - 8};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return {-1, -1};
        return {box->fontMetrics().horizontalAdvance(withoutAccelerator(box->title())) + 16, box->width()};
    }
    return {-1, -1};
}

inline QString shownText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return box->title();
    return {};
}

// Checks what can be checked of a window on screen and keeps its picture.
inline void review(QWidget* window, const QString& language, const QString& name)
{
    SCOPED_TRACE((language + QLatin1Char(' ') + name).toStdString());
    QCoreApplication::processEvents();
    const QString folder = QStringLiteral(ZT_ARTIFACTS "/") + language.toLower();
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    EXPECT_FALSE(window->windowTitle().contains(QLatin1String("[00"))) << window->windowTitle().toStdString();
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        const QString text = shownText(w);
        EXPECT_FALSE(text.contains(QLatin1String("[00"))) << w->objectName().toStdString() << " " << text.toStdString();
        const auto [needed, room] = textAndRoom(w);
        EXPECT_LE(needed, room) << w->objectName().toStdString() << " \"" << text.toStdString() << "\"";
        // A row squeezed by its layout cuts the text at the top and bottom.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && !text.isEmpty()) {
            EXPECT_GE(label->height(), label->sizeHint().height()) << w->objectName().toStdString();
        }
        // Siblings laid out side by side never cover each other.
        for (QWidget* other : widgets) {
            if (other <= w || other->parentWidget() != w->parentWidget() || !other->isVisibleTo(window) ||
                other->isWindow() || shownText(other).isEmpty() || text.isEmpty())
                continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << w->objectName().toStdString() << " overlaps " << other->objectName().toStdString();
        }
    }
}

}  // namespace zt::test
