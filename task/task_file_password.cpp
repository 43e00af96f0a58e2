/*
 * Filters typed passwords and shifts their characters for storage; scrambling and unscrambling
 * share one helper with opposite amounts, so each undoes the other.
 */
#include "task/task_file_password.h"

namespace zt::task {

namespace {

QString shifted(const QString& text, int amount)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode();
        // Adding 256 keeps the remainder non-negative: code 0 shifted by -1 gives 255, not -1.
        out.append(code <= 0xFF ? QChar((code + amount + 256) % 256) : c);
    }
    return out;
}

}  // namespace

bool isPasswordCharacter(QChar c)
{
    return c.unicode() >= 32 && c.unicode() <= 126;
}

QString acceptedPassword(const QString& typed)
{
    QString out;
    for (QChar c : typed) {
        // Counts kept characters, so rejected ones use up none of the limit.
        if (out.size() == kPasswordMaxLength)
            break;
        if (isPasswordCharacter(c))
            out.append(c);
    }
    return out;
}

QString scramblePassword(const QString& password)
{
    return shifted(password, kPasswordShift);
}

QString unscramblePassword(const QString& stored)
{
    return shifted(stored, -kPasswordShift);
}

}  // namespace zt::task
