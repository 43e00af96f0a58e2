#pragma once
// The about box's fixed texts and the contributors lists: what the build and
// the project say about the program, not the catalogue.
#include <QList>
#include <QString>

namespace zt::services {

struct AboutTexts {
    QString programName;   // Label1
    QString versionLine;   // Label3: version and build date
    QString licenceKind;   // Label5
    QString author;        // Label6
};

AboutTexts aboutTexts();

// A row of the first contributors list: a library or tool the program is built
// on, with its project address in place of an e-mail address.
struct CreditRow {
    QString name;
    QString address;
    int icon;  // 0 library the program links, 1 tool it is built and tested with, 2 platform
};
// A row of the second list: one language catalogue.
struct LanguageRow {
    QString name;
    int icon;  // 0..3
};

QList<CreditRow> creditRows();
QList<LanguageRow> languageRows();

}  // namespace zt::services
