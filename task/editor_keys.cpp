/*
 * Answers two questions about a control from its object name: whether Enter there activates the
 * task, and whether Enter and Escape characters are dropped. Two fixed sets of names decide this.
 * Being in either set is enough for activation, while only the input fields have the characters
 * dropped. Names are matched exactly, including case, and an unknown name gets false for both, so
 * renaming a control means changing its entry here.
 */
#include "task/editor_keys.h"

#include <QSet>

namespace zt::task {

namespace {

// Controls whose own key handler passes Enter on as a press of the activation
// button. RadioButton28, rb_po_programie and rb_net_usage came later and never
// got one.
const QSet<QString>& enterButtons()
{
    // Built once, on the first call, and then shared by reference, so a key press costs a lookup
    // and no new set.
    static const QSet<QString> names{
        // action radio buttons
        QStringLiteral("RadioButton1"), QStringLiteral("RadioButton2"), QStringLiteral("RadioButton3"),
        QStringLiteral("RadioButton4"), QStringLiteral("RadioButton5"), QStringLiteral("RadioButton6"),
        QStringLiteral("RadioButton7"), QStringLiteral("RadioButton8"), QStringLiteral("RadioButton9"),
        QStringLiteral("RadioButton11"), QStringLiteral("RadioButton17"), QStringLiteral("RadioButton18"),
        QStringLiteral("RadioButton19"), QStringLiteral("RadioButton20"), QStringLiteral("RadioButton21"),
        // condition radio buttons
        QStringLiteral("rb_ogodzinie"), QStringLiteral("rb_zaokreslony"), QStringLiteral("rb_cyklicznie"),
        QStringLiteral("rb_bezczynnosc"), QStringLiteral("rb_po_bezczynnosci"), QStringLiteral("rb_cpu_uzycie"),
        // option check boxes
        QStringLiteral("CheckBox1"), QStringLiteral("CheckBox3"), QStringLiteral("CheckBox4"),
        QStringLiteral("CheckBox5"), QStringLiteral("CheckBox6"), QStringLiteral("CheckBox8"),
        QStringLiteral("CheckBox10"), QStringLiteral("CheckBox20"),
        // radio buttons of the panels
        QStringLiteral("RadioButton10"), QStringLiteral("RadioButton12"), QStringLiteral("RadioButton13"),
        QStringLiteral("RadioButton14"), QStringLiteral("RadioButton15"), QStringLiteral("RadioButton16"),
        QStringLiteral("ComboBox5"),
    };
    return names;
}

// CheckBox9 and CheckBox12 stand here and not among the buttons because their characters are
// dropped as well. ComboBox5 is the reverse: it is listed with the buttons, so its characters
// pass.
const QSet<QString>& inputFields()
{
    static const QSet<QString> names{
        QStringLiteral("ComboBox2"), QStringLiteral("ComboBox3"), QStringLiteral("ComboBox4"),
        QStringLiteral("ComboBox6"), QStringLiteral("ComboBox7"), QStringLiteral("ComboBox8"),
        QStringLiteral("ComboBox9"), QStringLiteral("ComboBox10"),
        QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"), QStringLiteral("Edit4"),
        QStringLiteral("Edit5"), QStringLiteral("Edit6"), QStringLiteral("Edit7"), QStringLiteral("Edit9"),
        QStringLiteral("Edit10"), QStringLiteral("edit_cyklicznie"),
        QStringLiteral("SpinEdit1"), QStringLiteral("SpinEdit2"), QStringLiteral("SpinEdit3"),
        QStringLiteral("SpinEdit4"), QStringLiteral("MaskEdit1"),
        QStringLiteral("dt_ogodzinie"), QStringLiteral("dt_zaokreslony"), QStringLiteral("dt_cyklicznie"),
        QStringLiteral("dt_bezczynnosc"), QStringLiteral("dt_po_bezczynnosci"),
        QStringLiteral("CheckBox9"), QStringLiteral("CheckBox12"),
    };
    return names;
}

}  // namespace

// The sets share no name, so both have to be asked: "CheckBox3" is found in the first and "Edit1"
// in the second.
bool enterActivatesIn(const QString& controlName)
{
    return enterButtons().contains(controlName) || inputFields().contains(controlName);
}

// For "CheckBox3" this is false although Enter activates there.
bool dropsEnterAndEscapeCharacters(const QString& controlName)
{
    return inputFields().contains(controlName);
}

}  // namespace zt::task
