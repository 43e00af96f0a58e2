#pragma once
// The version information file the update server offers: lines of key "="
// value; keys compared without regard to letter case, the first line with a
// key wins, other lines are ignored.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zt::services {

class VersionInfoDocument {
public:
    explicit VersionInfoDocument(const QByteArray& body);
    // The value of the first line with `key`, or an empty text.
    QString value(const QString& key) const;

private:
    QStringList lines_;
};

// A body as text: UTF-8, or the Central European Windows code page when it
// is not valid UTF-8 (files written on Windows).
QString bodyText(const QByteArray& body);

}  // namespace zt::services
