#pragma once
// The desktop's file, folder and colour choosers behind one small interface,
// so tests can answer them without a nested event loop.
#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace zt::app {

class Pickers {
public:
    virtual ~Pickers() = default;
    // A file name to save to; `filter` as QFileDialog takes it.
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& start, const QString& filter,
                                            const QString& defaultSuffix) = 0;
    virtual std::optional<QString> folder(QWidget* parent, const QString& start) = 0;
    // Any colour, with the full chooser open.
    virtual std::optional<QColor> colour(QWidget* parent, const QColor& start) = 0;
};

class DesktopPickers : public Pickers {
public:
    std::optional<QString> saveFile(QWidget* parent, const QString& start, const QString& filter,
                                    const QString& defaultSuffix) override;
    std::optional<QString> folder(QWidget* parent, const QString& start) override;
    std::optional<QColor> colour(QWidget* parent, const QColor& start) override;
};

}  // namespace zt::app
