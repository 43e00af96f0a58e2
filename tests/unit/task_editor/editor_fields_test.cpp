// Fields of the editor: hints, highlight reset, password invariant, lists.
#include "editor_fixture.h"

namespace zt::task::test {
namespace {

TEST_F(EditorTest, HintsFollowTheTextWithCatalogueFallbacks)
{
    // One control, the text put into it and the hint that must result.
    struct Case {
        Text field;
        // Picks the record field that belongs to the control, as the two have unrelated names.
        // Lambdas without captures convert to this pointer type.
        Field& (*of)(TaskRecord&);
        QString typed;
        QString expectedHint;
    };
    const QString blank = QStringLiteral("   ");
    // Blank text, a lone tab included, gives a catalogue hint for the sound file, program,
    // parameters and screenshot path. Other text is its own hint, except that the screenshot path
    // is expanded first: /s/%Y.jpg shows as /s/2024.jpg.
    const Case cases[] = {
        {Text::ComboBox2, [](TaskRecord& r) -> Field& { return r.soundFile; }, blank, text("001642")},
        {Text::ComboBox2, [](TaskRecord& r) -> Field& { return r.soundFile; }, QStringLiteral("a.wav"), QStringLiteral("a.wav")},
        {Text::ComboBox3, [](TaskRecord& r) -> Field& { return r.program; }, QStringLiteral("\t"), text("001634")},
        {Text::Edit6, [](TaskRecord& r) -> Field& { return r.programParameters; }, blank, text("001633")},
        {Text::Edit6, [](TaskRecord& r) -> Field& { return r.programParameters; }, QStringLiteral("-v"), QStringLiteral("-v")},
        {Text::ComboBox7, [](TaskRecord& r) -> Field& { return r.screenshotPath; }, QStringLiteral("/s/%Y.jpg"), QStringLiteral("/s/2024.jpg")},
        {Text::ComboBox7, [](TaskRecord& r) -> Field& { return r.screenshotPath; }, blank, text("001643")},
        // These follow their text, blank or not.
        {Text::ComboBox4, [](TaskRecord& r) -> Field& { return r.message; }, blank, blank},
        {Text::ComboBox6, [](TaskRecord& r) -> Field& { return r.closeTarget; }, QStringLiteral("Mail"), QStringLiteral("Mail")},
        {Text::Edit3, [](TaskRecord& r) -> Field& { return r.stopwatchLabel; }, QStringLiteral("Tea"), QStringLiteral("Tea")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " -> " + c.expectedHint.toStdString());
        // A new editor for each case keeps the text and hints of one from reaching the next.
        makeEditor();
        editor->record().message.text = QStringLiteral("x");  // so a blank message is a change
        editor->setText(c.field, c.typed);
        // Refers to the live record, so the same f also shows what mouseEnter does to the hint.
        Field& f = c.of(editor->record());
        EXPECT_EQ(f.hint, c.expectedHint);

        // Pointer entry recomputes the same hint (ComboBox4 has no such handler).
        f.hint = QStringLiteral("stale");
        editor->mouseEnter(c.field);
        EXPECT_EQ(f.hint, c.field == Text::ComboBox4 ? QStringLiteral("stale") : c.expectedHint);
    }
    // An identifier missing from every catalogue still shows something.
    i18n::Catalogue empty;
    // Without texts or services the editor must still give a hint: the identifier in brackets, or
    // the path unexpanded.
    TaskEditor bare(empty, EditorServices{});
    bare.setText(Text::ComboBox3, QStringLiteral(" "));
    EXPECT_EQ(bare.task().program.hint, QStringLiteral("[001634]"));
    bare.setText(Text::ComboBox7, QStringLiteral("/s/%Y"));  // no expander: the path itself
    EXPECT_EQ(bare.task().screenshotPath.hint, QStringLiteral("/s/%Y"));
}

TEST_F(EditorTest, EditingRemovesTheHighlight)
{
    TaskRecord& r = editor->record();
    // Both are marked because a change of the sound file alone has to clear the two highlights
    // together.
    r.message.invalid = r.soundFile.invalid = true;
    editor->setText(Text::ComboBox2, QStringLiteral("b.mp3"));
    EXPECT_FALSE(rec().message.invalid);
    EXPECT_FALSE(rec().soundFile.invalid);

    struct Case {
        Text field;
        Field& (*of)(TaskRecord&);
    };
    // For these fields an edit clears the field's own highlight. The flag is set by hand just
    // before each edit, so the check does not depend on how validation would set it.
    const Case cases[] = {
        {Text::Edit1, [](TaskRecord& t) -> Field& { return t.cpuThreshold; }},
        {Text::Edit2, [](TaskRecord& t) -> Field& { return t.cpuWindow; }},
        {Text::Edit9, [](TaskRecord& t) -> Field& { return t.netWindowMinutes; }},
        {Text::Edit10, [](TaskRecord& t) -> Field& { return t.netRate; }},
        {Text::SpinEdit2, [](TaskRecord& t) -> Field& { return t.stopwatchMinutes; }},
        {Text::ComboBox6, [](TaskRecord& t) -> Field& { return t.closeTarget; }},
        {Text::Edit7, [](TaskRecord& t) -> Field& { return t.watchInterval; }},
    };
    for (const Case& c : cases) {
        c.of(r).invalid = true;
        editor->setText(c.field, QStringLiteral("42"));
        EXPECT_FALSE(c.of(r).invalid) << static_cast<int>(c.field);
    }

    r.delay.invalid = true;
    // Time pickers clear the highlight in the same way, and the time is kept to the millisecond.
    editor->setTime(Picker::dt_zaokreslony, QTime(1, 2, 3, 1));
    EXPECT_FALSE(rec().delay.invalid);
    EXPECT_EQ(rec().delay.time, QTime(1, 2, 3, 1));

    int stops = 0;
    // Connected after the earlier edits, so the count covers the next one alone. The editor as
    // context object ends the connection when it is destroyed.
    QObject::connect(editor.get(), &TaskEditor::soundPreviewStopRequested, editor.get(), [&] { ++stops; });
    editor->setText(Text::ComboBox2, QStringLiteral("c.mp3"));
    EXPECT_EQ(stops, 1);
}

TEST_F(EditorTest, PasswordProtectionIsOnExactlyWhileThereIsAPassword)
{
    editor->record().password.invalid = true;
    // The text drives the box: a password checks it and clears the highlight, and an empty text
    // unchecks it again.
    editor->setText(Text::MaskEdit1, QStringLiteral("secret"));
    EXPECT_TRUE(rec().passwordOn.checked);
    EXPECT_FALSE(rec().password.invalid);

    editor->setText(Text::MaskEdit1, QString());
    EXPECT_FALSE(rec().passwordOn.checked);

    editor->setText(Text::MaskEdit1, QStringLiteral("again"));
    editor->record().password.invalid = true;
    // The other direction: unchecking the box empties the password and removes its highlight, so
    // no password stays behind an unchecked box.
    editor->setChecked(Check::CheckBox5, false);
    EXPECT_EQ(rec().password.text, QString());
    EXPECT_FALSE(rec().password.invalid);

    // Checking the box by itself leaves the (empty) password for activation to judge.
    editor->setChecked(Check::CheckBox5, true);
    EXPECT_TRUE(rec().passwordOn.checked);
    EXPECT_EQ(rec().password.text, QString());

    // Typed text is cut to ten characters, so the A and B at the end are lost.
    editor->setTypedText(Text::MaskEdit1, QStringLiteral("0123456789AB"));
    EXPECT_EQ(rec().password.text, QStringLiteral("0123456789"));
    // Only characters the task file can carry are typed in, so the password reads back the same.
    editor->setTypedText(Text::MaskEdit1, QStringLiteral("p\u00e4ss w\u20acrd!"));
    EXPECT_EQ(rec().password.text, QStringLiteral("pss wrd!"));
}

TEST_F(EditorTest, CyclicCountTakesDigitsOnly)
{
    // The filter depends on the field. The count takes 0 to 9 and refuses digits of other scripts,
    // which QChar::isDigit would accept; Edit1 does take a minus sign.
    EXPECT_TRUE(TaskEditor::acceptsTypedCharacter(Text::edit_cyklicznie, u'7'));
    EXPECT_FALSE(TaskEditor::acceptsTypedCharacter(Text::edit_cyklicznie, u'-'));
    EXPECT_FALSE(TaskEditor::acceptsTypedCharacter(Text::edit_cyklicznie, QChar(0x0663)));  // Arabic-Indic three
    EXPECT_TRUE(TaskEditor::acceptsTypedCharacter(Text::Edit1, u'-'));
    // Unfit characters are left out singly and the rest is kept, so " 1a2-3" with its tab becomes
    // 123.
    editor->setTypedText(Text::edit_cyklicznie, QStringLiteral(" 1a2-3\t"));
    EXPECT_EQ(rec().cyclicValue.text, QStringLiteral("123"));
    editor->setText(Text::edit_cyklicznie, QStringLiteral("x"));  // a loaded value is taken as it is
    EXPECT_EQ(rec().cyclicValue.text, QStringLiteral("x"));
}

TEST_F(EditorTest, CloseTargetsComeFromTitlesOrProcessNames)
{
    // Choosing window titles fills the list and selects its first entry, and text and hint follow
    // the selection.
    editor->RadioButton10Click();
    EXPECT_EQ(rec().closeTarget.items, titles);
    EXPECT_EQ(rec().closeTarget.selected, 0);
    EXPECT_EQ(rec().closeTarget.text, QStringLiteral("Calculator"));
    EXPECT_EQ(rec().closeTarget.hint, QStringLiteral("Calculator"));
    EXPECT_TRUE(rec().closeGracefully.visible);

    // Changing the source refills the list from the process names and selects the first again. The
    // option to close gracefully is shown for titles alone.
    editor->setCloseBy(CloseBy::FileName);
    EXPECT_EQ(rec().closeTarget.items, processes);
    EXPECT_EQ(rec().closeTarget.text, QStringLiteral("calc"));
    EXPECT_FALSE(rec().closeGracefully.visible);

    // With no processes left, the refill must also clear the selection and the text, or calc would
    // remain as a target that is not in the list.
    processes.clear();
    editor->SpeedButton19Click();
    EXPECT_TRUE(rec().closeTarget.items.isEmpty());
    EXPECT_EQ(rec().closeTarget.selected, -1);
    EXPECT_EQ(rec().closeTarget.text, QString());
    EXPECT_FALSE(rec().closeGracefully.visible);

    // What the task-file reader does with a stored name.
    editor->setCloseBy(CloseBy::Title);
    // The match ignores case, but the field takes the spelling of the list: MAIL selects Mail.
    EXPECT_TRUE(editor->selectItemMatching(Text::ComboBox6, QStringLiteral("MAIL"), Qt::CaseInsensitive));
    EXPECT_EQ(rec().closeTarget.text, QStringLiteral("Mail"));
    // A name that is not found returns false and also drops the earlier selection, leaving index
    // -1.
    EXPECT_FALSE(editor->selectItemMatching(Text::ComboBox6, QStringLiteral("Gone"), Qt::CaseInsensitive));
    EXPECT_EQ(rec().closeTarget.selected, -1);
}

TEST_F(EditorTest, AdapterListStartsWithAllAdaptersOrIsEmpty)
{
    // An old hint is planted to show that the refill clears it.
    editor->record().netAdapter.hint = QStringLiteral("old");
    editor->refillAdapterList();
    // The catalogue's entry for all adapters comes first and the real names follow, so wlan0 has
    // index 2. A refill selects nothing by itself.
    EXPECT_EQ(rec().netAdapter.items,
              (QStringList{text("001704"), QStringLiteral("eth0"), QStringLiteral("wlan0")}));
    EXPECT_EQ(rec().netAdapter.selected, -1);
    EXPECT_EQ(rec().netAdapter.hint, QString());
    editor->selectItem(Text::ComboBox10, 2);
    EXPECT_EQ(rec().netAdapter.text, QStringLiteral("wlan0"));

    // Without any adapter the entry for all of them is left out too, so the list is empty and not
    // one line long.
    adapters.clear();
    editor->refillAdapterList();
    EXPECT_TRUE(rec().netAdapter.items.isEmpty());
    EXPECT_EQ(rec().netAdapter.selected, -1);
}

TEST_F(EditorTest, MouseClickRunsThePositionDisplayAndFollowsItsPointOption)
{
    // Choosing this action starts the position timer, but the coordinates and SpeedButton26 stay
    // disabled until CheckBox12 is checked.
    editor->checkAction(Action::MouseClick);
    EXPECT_TRUE(st().timer_mouse);
    EXPECT_FALSE(rec().mouseX.enabled);
    EXPECT_FALSE(st().SpeedButton26Enabled);

    editor->setChecked(Check::CheckBox12, true);
    EXPECT_TRUE(rec().mouseX.enabled && rec().mouseY.enabled && st().SpeedButton26Enabled);
    // Unchecking must disable the coordinates and the button again while the action stays the
    // same.
    editor->setChecked(Check::CheckBox12, false);
    EXPECT_FALSE(rec().mouseY.enabled || st().SpeedButton26Enabled);

    // Changing to another action has to stop the timer.
    editor->checkAction(Action::KeyPress);
    EXPECT_FALSE(st().timer_mouse);
}

TEST_F(EditorTest, SharedMessageAndSoundControlsMoveToTheChosenPanel)
{
    // Message and sound exist once and are shared by several actions. Switching moves them between
    // panels, so what is entered here must survive every change below.
    editor->setText(Text::ComboBox4, QStringLiteral("Tea is ready"));
    editor->setText(Text::ComboBox2, QStringLiteral("bell.wav"));
    editor->checkAction(Action::TextAndSound);
    EXPECT_EQ(st().messageHost, ActionPanel::p_akcja_tekst_plus_dzwiek);
    EXPECT_EQ(st().soundHost, ActionPanel::p_akcja_tekst_plus_dzwiek);
    EXPECT_EQ(rec().message.hint, QStringLiteral("Tea is ready"));

    // This action needs the message alone, so the sound controls stay on their earlier panel until
    // an action that uses them is chosen.
    editor->checkAction(Action::ShowText);
    EXPECT_EQ(st().messageHost, ActionPanel::p_akcja_tekst);
    EXPECT_EQ(st().soundHost, ActionPanel::p_akcja_tekst_plus_dzwiek);
    editor->checkAction(Action::PlaySound);
    EXPECT_EQ(st().soundHost, ActionPanel::p_akcja_dzwiek);
    // The hint still follows the sound file after the moves.
    EXPECT_EQ(rec().soundFile.hint, QStringLiteral("bell.wav"));
    EXPECT_EQ(rec().message.text, QStringLiteral("Tea is ready"));
}

}  // namespace
}  // namespace zt::task::test
