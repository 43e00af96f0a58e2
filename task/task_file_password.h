#pragma once
// The abort password as task files carry it: every character moved up by a
// fixed amount on writing and down by the same amount on reading. It keeps the
// password from being read at a glance; it is not encryption, which is why
// files holding one are written readable by their owner only.
//
// The password field (MaskEdit1) accepts at most ten characters from printable
// ASCII, codes 32 to 126. With the shift of 1 these become 33 to 127: still
// one byte each in UTF-8 and in any ANSI code page, never NUL, CR or LF, so the
// value always stays on its own keyed line. Codes 0 to 255 wrap within that
// range; characters above 255 cannot come from the field and are left alone.
#include <QString>

namespace zt::task {

inline constexpr int kPasswordShift = 1;
inline constexpr int kPasswordMaxLength = 10;

// True for the characters the password field accepts.
bool isPasswordCharacter(QChar c);
// What the password field keeps of a typed or pasted text: the accepted
// characters, at most kPasswordMaxLength of them.
QString acceptedPassword(const QString& typed);

QString scramblePassword(const QString& password);
QString unscramblePassword(const QString& stored);

}  // namespace zt::task
