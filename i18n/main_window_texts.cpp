/*
 * Turns fixed tables of control names and text ids into a list of finished texts for the main
 * window. Walking the tables, it asks the catalogue for the text of each id and packs the results
 * into one record per control, without touching a widget. Two controls whose texts are not plain
 * lookups are added by hand after the first table, and the list controls come last. Nothing is
 * kept between calls, so the list must be built again once the catalogue has other content.
 */
#include "i18n/main_window_texts.h"

namespace zt::i18n {

namespace {

// One control of the table: ids are empty where the control takes no such
// text; a second hint id is joined to the first on a new line.
struct TextIds {
    // Copied unchanged into the result, where it is what ties the texts to their control.
    const char* control;
    // An unused id is written as "" and not as a null pointer, because the code reads its first
    // character to see whether it is set.
    const char* caption;
    const char* hint;
    // Looked at only when hint is set, so a row with hint2 alone would get no hint.
    const char* hint2;
};

// Row order is the order of the result. An id may serve several controls, such as 000030 for three
// buttons, so one changed catalogue text can show in several places. CheckBox7 has the full form:
// its caption is 001096 and its hint is 001097 joined with 001098.
constexpr TextIds kControls[] = {
    // top bar
    {"SpeedButton8", "000002", "", ""},
    {"SpeedButton7", "000003", "", ""},
    // action heading and kinds
    {"Label2", "000004", "", ""},
    {"RadioButton1", "000005", "", ""},
    {"RadioButton3", "000006", "", ""},
    {"RadioButton2", "000007", "", ""},
    {"RadioButton4", "000008", "", ""},
    {"RadioButton5", "000009", "", ""},
    {"RadioButton11", "000010", "", ""},
    {"RadioButton6", "000020", "", ""},
    {"RadioButton7", "000021", "", ""},
    {"RadioButton8", "000022", "", ""},
    {"RadioButton9", "001300", "", ""},
    {"RadioButton17", "001090", "", ""},
    {"RadioButton18", "001093", "", ""},
    {"RadioButton19", "001380", "", ""},
    {"RadioButton20", "001349", "", ""},
    {"RadioButton21", "001358", "", ""},
    {"RadioButton28", "001725", "", ""},
    // shut down, log off and restart options
    {"CheckBox11", "001623", "001624", ""},
    {"CheckBox14", "001625", "", ""},
    {"CheckBox13", "001626", "001627", ""},
    {"CheckBox15", "001628", "001629", ""},
    // sound
    {"CheckBox1", "000031", "", ""},
    {"SpeedButton5", "000030", "", ""},
    {"SpeedButton13", "", "001340", ""},
    {"SpeedButton6", "", "001341", ""},
    {"btn_sound_play", "", "001342", ""},
    {"btn_sound_pause", "", "001343", ""},
    {"ComboBox2", "", "001642", ""},
    // text
    {"SpeedButton15", "", "001340", ""},
    {"SpeedButton11", "", "001341", ""},
    // text and sound
    {"SpeedButton30", "", "000105", ""},
    {"SpeedButton31", "001729", "", ""},
    // run a program
    {"SpeedButton3", "000030", "", ""},
    {"SpeedButton14", "", "001340", ""},
    {"SpeedButton4", "", "001341", ""},
    {"CheckBox7", "001096", "001097", "001098"},
    // close a program
    {"RadioButton10", "001301", "", ""},
    {"RadioButton12", "001302", "", ""},
    {"SpeedButton19", "", "001344", ""},
    {"CheckBox16", "001639", "001640", ""},
    // screen saver
    {"Label11", "001091", "", ""},
    // key press
    {"Label12", "001094", "", ""},
    {"SpeedButton21", "001369", "", ""},
    // stopwatch
    {"Edit3", "001380", "001383", ""},
    {"CheckBox9", "001381", "001382", ""},
    {"SpeedButton20", "001631", "001387", ""},
    {"SpinEdit1", "", "001610", ""},
    {"SpinEdit2", "", "001611", ""},
    {"SpinEdit3", "", "001612", ""},
    // screenshot
    {"SpeedButton22", "000030", "", ""},
    {"CheckBox10", "000103", "001348", ""},
    {"SpeedButton24", "", "001340", ""},
    {"SpeedButton23", "", "001341", ""},
    {"SpeedButton25", "", "001690", ""},
    {"Label16", "001645", "", ""},
    {"SpinEdit4", "", "001691", ""},
    // mouse
    {"CheckBox12", "001632", "001517", "001518"},
    {"Edit4", "", "001510", ""},
    {"Edit5", "", "001511", ""},
    {"SpeedButton26", "", "001514", "001515"},
    {"Label17", "001641", "", ""},
    // condition heading and kinds
    {"Label4", "000040", "", ""},
    {"rb_ogodzinie", "000042", "", ""},
    {"rb_zaokreslony", "000043", "", ""},
    {"rb_cyklicznie", "000044", "", ""},
    {"rb_bezczynnosc", "000045", "", ""},
    {"rb_po_bezczynnosci", "000048", "", ""},
    {"rb_cpu_uzycie", "000055", "", ""},
    {"rb_po_programie", "001697", "", ""},
    {"rb_net_usage", "001709", "", ""},
    // time panel
    {"sel_ogodzinie", "000046", "", ""},
    {"atTimeTomorrow", "002106", "002107", ""},
    {"sel_zaokreslony", "000046", "", ""},
    {"sel_cyklicznie", "000046", "", ""},
    {"sel_bezczynnosc", "000046", "", ""},
    {"SpeedButton9", "000047", "", ""},
    {"SpeedButton1", "000080", "", ""},
    {"SpeedButton16", "", "000098", ""},
    {"SpeedButton27", "", "001703", ""},
    {"CheckBox17", "001696", "", ""},
    // processor load
    {"RadioButton13", "001350", "", ""},
    {"RadioButton14", "001351", "", ""},
    {"Label5", "001353", "", ""},
    {"Label9", "001352", "", ""},
    {"RadioButton15", "001354", "", ""},
    {"RadioButton16", "001355", "", ""},
    {"CheckBox6", "001360", "001718", ""},
    // watched program
    {"RadioButton22", "002306", "", ""},
    {"RadioButton23", "001302", "", ""},
    {"Label8", "001698", "", ""},
    {"SpeedButton28", "", "001303", ""},
    {"RadioButton24", "001354", "", ""},
    {"RadioButton25", "001355", "", ""},
    {"CheckBox18", "001360", "001718", ""},
    // network traffic
    {"RadioButton26", "001705", "001715", ""},
    {"RadioButton27", "001706", "001716", ""},
    {"RadioButton31", "001707", "001717", ""},
    {"RadioButton32", "001350", "", ""},
    {"RadioButton33", "001351", "", ""},
    {"Label19", "001352", "", ""},
    {"Label21", "001355", "", ""},
    {"CheckBox20", "001360", "001718", ""},
    // extra options
    {"Label7", "000050", "", ""},
    {"CheckBox4", "000051", "001636", ""},
    {"CheckBox5", "000052", "001635", ""},
    {"CheckBox2", "000054", "", ""},
    {"CheckBox3", "000099", "001638", ""},
    {"CheckBox8", "000220", "001637", ""},
    // schemes and activation (btn_Aktywuj's hint is derived below)
    {"Label3", "000070", "", ""},
    {"SpeedButton12", "000071", "001072", ""},
    {"SpeedButton10", "", "001345", ""},
    {"SpeedButton2", "", "001346", ""},
    // scheme and list menus
    {"Usu1", "000075", "", ""},
    {"Usu2", "000075", "", ""},
    {"Usuwszystkie1", "000076", "", ""},
    {"Usuwszystkie2", "000076", "", ""},
    {"Zapisz1", "000077", "", ""},
    {"Zapiszjako1", "000078", "", ""},
    {"usun1", "001001", "", ""},
    {"Usun2", "001001", "", ""},
    {"usun3", "001001", "", ""},
    {"usun4", "001001", "", ""},
    {"Wyczysc1", "001002", "", ""},
    {"wyczysc2", "001002", "", ""},
    {"wyczysc3", "001002", "", ""},
    {"wyczysc4", "001002", "", ""},
    // shortcut menu
    {"Napulpicie1", "001378", "", ""},
    {"Wautostarcie1", "001379", "", ""},
    {"PokaprogramystartujcezWindows1", "001377", "", ""},
    // options menu
    {"Globalneustawienia1", "001335", "", ""},
    {"Domyslnewartosci1", "001336", "", ""},
    {"Ostatniouyte1", "001334", "", ""},
    {"Wczytajzapisane1", "001337", "", ""},
    {"Zapiszjakodomylneteraz1", "001338", "", ""},
    // tray menu
    {"ikonkapokazokno1", "000400", "", ""},
    {"ikonkaprzerwij1", "000401", "", ""},
    {"ikonkazakonczapp1", "000402", "", ""},
    {"Pauzawznuf1", "000403", "", ""},
    // help menu
    {"Pomoc1", "001065", "", ""},
    {"CzstozadawanepytaniaFAQ1", "001066", "", ""},
    {"Stronadomowa1", "001060", "", ""},
    {"Zgobd1", "001064", "", ""},
    {"Dotacje1", "001305", "", ""},
    {"Warunkilicencji1", "001068", "", ""},
    {"Historiazmian1", "001067", "", ""},
    {"Sprawdaktualizacje1", "001063", "", ""},
    {"Brakujefunkcji1", "001061", "", ""},
    {"Oprogramie1", "001062", "", ""},
};

// A control that gets list entries instead of a caption or hint. Each row has to fill all four
// places, since the loop over ids does not stop early and a place left out would hold a null
// pointer.
struct ItemIds {
    const char* control;
    const char* ids[4];
};

// The order of the ids is the order of the entries. As the selected index survives a reload of the
// texts, moving an id would make the same index stand for another entry.
constexpr ItemIds kLists[] = {
    {"ComboBox5", {"000060", "000061", "000062", "000063"}},  // window modes
    {"ComboBox8", {"001570", "001571", "001572", "001573"}},  // mouse buttons
};

}  // namespace

QList<ControlText> mainWindowTexts(const Catalogue& catalogue)
{
    // The ids are plain ASCII, so a Latin-1 view fits them. The catalogue is captured by
    // reference, which works because the lambda ends with this call.
    const auto text = [&catalogue](const char* id) { return catalogue.text(QLatin1String(id)); };
    QList<ControlText> texts;
    for (const TextIds& ids : kControls) {
        // Caption and hint begin as nullopt, meaning that the row has no such text, which is not
        // the same as an empty text. SpeedButton13 has only a hint id, so its caption stays
        // nullopt and its hint becomes the text of 001340.
        ControlText control{QLatin1String(ids.control), std::nullopt, std::nullopt, {}};
        if (*ids.caption)
            control.caption = text(ids.caption);
        if (*ids.hint)
            control.hint = *ids.hint2 ? catalogue.joined(QLatin1String(ids.hint), QLatin1String(ids.hint2))
                                      : text(ids.hint);
        texts.append(control);
    }
    // The caption takes the text as the catalogue gives it, while the hint drops the key letter
    // and names the F2 key instead. Both come from one lookup, so they cannot drift apart.
    const QString activate = text("000072");
    texts.append({QStringLiteral("btn_Aktywuj"), activate, withoutKeyLetter(activate) + QStringLiteral(" (F2)"), {}});
    // This hint is a number range and not language text, so it has no id and is the same for every
    // catalogue.
    texts.append({QStringLiteral("Edit7"), std::nullopt, QStringLiteral("[1-9999]"), {}});
    for (const ItemIds& list : kLists) {
        QStringList items;
        for (const char* id : list.ids)
            items.append(text(id));
        texts.append({QLatin1String(list.control), std::nullopt, std::nullopt, items});
    }
    return texts;
}

}  // namespace zt::i18n
