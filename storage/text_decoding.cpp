#include "storage/text_decoding.h"

#include "storage/windows1250.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace zt::storage {

namespace {

bool isLatinLetter(char32_t c)
{
    return QChar::isLetter(c) && QChar::script(c) == QChar::Script_Latin;
}

// A letter of a script with its own alphabet (Cyrillic, Greek, Hebrew ...).
bool isOtherScriptLetter(char32_t c)
{
    if (!QChar::isLetter(c))
        return false;
    const QChar::Script script = QChar::script(c);
    return script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited;
}

// What Windows bytes leave behind when read as UTF-8.
int utf8Oddities(const QString& text)
{
    const QList<uint> chars = text.toUcs4();  // Qt 6.4 gives uint, not char32_t
    int odd = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const char32_t c = chars.at(i);
        if (c < 0x80)
            continue;
        // C1 controls; IPA letters and spacing modifiers, which no message,
        // path or history entry is written in.
        if (c <= 0x9F || (c >= 0x250 && c <= 0x2FF)) {
            ++odd;
            continue;
        }
        // One letter of another script inside a Latin word.
        if (isOtherScriptLetter(c)) {
            const bool latinBefore = i > 0 && isLatinLetter(chars.at(i - 1));
            const bool latinAfter = i + 1 < chars.size() && isLatinLetter(chars.at(i + 1));
            if (latinBefore || latinAfter)
                ++odd;
        }
    }
    return odd;
}

bool undefinedInWindows1250(unsigned char b)
{
    return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

// What UTF-8 bytes leave behind when read as Windows-1250. A UTF-8 character
// is a lead byte (a Windows letter from 0xC0) followed by bytes 0x80..0xBF
// (mostly Windows punctuation); real Windows text has such pairs only as
// capitals within capitals.
int windowsOddities(const QByteArray& bytes, const QString& text)
{
    int odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b < 0x80)
            continue;
        const QChar c = text.at(i);
        if (undefinedInWindows1250(b)) {
            ++odd;
        } else if (b <= 0xBF) {
            if (!c.isLetter() && i > 0 && text.at(i - 1).unicode() >= 0x80 && text.at(i - 1).isLetter())
                ++odd;
        } else if (c.isUpper()) {
            const bool lowerBefore = i > 0 && text.at(i - 1).isLower();
            const bool lowerAfter = i + 1 < text.size() && text.at(i + 1).isLower();
            if (lowerBefore || lowerAfter)
                ++odd;
        }
    }
    return odd;
}

}  // namespace

QString decodeFileText(const QByteArray& bytes, bool markedUtf8)
{
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (ascii)
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (utf8.hasError())
        return decodeWindows1250(bytes);
    if (markedUtf8)
        return asUtf8;
    QString asWindows = decodeWindows1250(bytes);
    if (windowsOddities(bytes, asWindows) < utf8Oddities(asUtf8))
        return asWindows;
    return asUtf8;
}

}  // namespace zt::storage
