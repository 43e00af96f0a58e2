#pragma once
// Finding the files of the Lang folder, whose names may come in any letter case.
#include <QString>

namespace zt::i18n {

// The path of `fileName` in `folder`, matched without regard to letter case
// (an exact match wins); empty when no such file exists.
QString findFileIgnoringCase(const QString& folder, const QString& fileName);

}  // namespace zt::i18n
