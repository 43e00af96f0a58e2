/*
 * Collects the texts of the placeholder help window from the catalogue by identifier. One-file
 * mode swaps the introduction, label27 and the input heading; the other texts are the same in both
 * modes.
 */
#include "actions/placeholder_help.h"

namespace zt::actions {

PlaceholderHelpTexts placeholderHelpTexts(const i18n::Catalogue& catalogue, bool oneFile)
{
    auto text = [&](const char* id) { return catalogue.text(QLatin1String(id)); };
    PlaceholderHelpTexts texts;
    texts.caption = text("001648");
    texts.introduction = text(oneFile ? "001687" : "001649");
    texts.label27 = text(oneFile ? "001688" : "001676");
    texts.inputHeading = text(oneFile ? "001689" : "001673");
    texts.tableHeading = text("001650");
    // Rows 1 to 11 use consecutive identifiers from "001651"; the two name rows came later.
    for (int row = 0; row < 11; ++row) {
        // Each row takes two identifiers, placeholder then meaning: row 0 uses 001651 and 001652,
        // row 10 uses 001671 and 001672. The literal "00" pads the four-digit number to the six
        // digits of an identifier.
        const int left = 1651 + 2 * row;
        texts.rows[row] = {catalogue.text(QStringLiteral("00%1").arg(left)),
                           catalogue.text(QStringLiteral("00%1").arg(left + 1))};
    }
    texts.rows[11] = {text("001683"), text("001684")};
    texts.rows[12] = {text("001685"), text("001686")};
    texts.notesHeading = text("001680");
    texts.note1 = text("001681");
    texts.note2 = text("001682");
    texts.accept = text("001674");
    texts.cancel = text("001675");
    return texts;
}

}  // namespace zt::actions
