#pragma once
// The texts of the placeholder help window, whose preview is ExpandPlaceholders.
#include "i18n/catalogue.h"

#include <QString>
#include <array>
#include <utility>

namespace zt::actions {

struct PlaceholderHelpTexts {
    QString caption;
    QString introduction;  // Label1
    QString label27;
    QString inputHeading;  // Label25
    QString tableHeading;  // Label2
    // The thirteen rows, top to bottom: placeholder / meaning (Label3/Label4 ... Label35/Label36).
    std::array<std::pair<QString, QString>, 13> rows;
    QString notesHeading;  // Label30
    QString note1;         // Label31
    QString note2;         // Label32
    QString accept;        // Button1
    QString cancel;        // Button2
};

// The introduction and headings differ between one-file and folder mode.
PlaceholderHelpTexts placeholderHelpTexts(const i18n::Catalogue& catalogue, bool oneFile);

}  // namespace zt::actions
