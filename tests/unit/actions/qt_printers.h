/*
 * GoogleTest finds these PrintTo overloads by argument-dependent lookup, so they sit in the
 * namespace of the Qt types, which the QT_BEGIN_NAMESPACE pair opens when Qt is built with one.
 */
#pragma once
// Readable failure messages for Qt values in expectations.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
QT_END_NAMESPACE
