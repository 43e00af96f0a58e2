/*
 * Wires the editor's plain buttons, found by control name, to the task editor model, the history
 * lists, the scheme list and the sound preview. A click handler reads the current values from the
 * task record, may ask the user through the dialogs interface, and writes the outcome back through
 * the model. Handlers that store a screenshot hint or add to a history then emit fieldsChanged.
 * The constructor makes the connections once, so the named widgets must exist by then, and the
 * window, names, context and preview must outlive this object. It leaves the scheme list empty
 * until refreshSchemes fills it.
 */
#include "app/editor/editor_buttons.h"

#include "app/editor/combo_texts.h"
#include "app/editor/editor_dialogs.h"
#include "app/editor/placeholder_help_window.h"
#include "app/editor/sound_preview.h"
#include "i18n/catalogue.h"
#include "task/favourite_times.h"
#include "task/history.h"
#include "task/task_editor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QWidget>

namespace zt::app {

using task::Text;

EditorButtons::EditorButtons(QWidget& window, const NamedChildren& named, EditorContext& context,
                             SoundPreview& preview, QObject* parent)
    : QObject(parent)
    , window_(window)
    , named_(named)
    , context_(context)
    , preview_(preview)
{
    connectBrowse();
    connectHistories();
    connectTimeButtons();
    connectOthers();
}

// Drops the checked flag that clicked carries, so handlers need no parameter. The connection has
// this object as its context and ends when it is destroyed.
void EditorButtons::onClick(const char* button, std::function<void()> handler)
{
    connect(named_.find<QAbstractButton>(QLatin1String(button)), &QAbstractButton::clicked, this,
            [handler = std::move(handler)] { handler(); });
}

void EditorButtons::connectBrowse()
{
    // Three buttons share one handler, so each of them writes the same sound field.
    for (const char* button : {"SpeedButton5", "SpeedButton30", "SpeedButton31"})
        onClick(button, [this] { browseSound(); });
    onClick("SpeedButton3", [this] { browseProgram(); });
    onClick("SpeedButton22", [this] { browseScreenshot(); });
    onClick("SpeedButton25", [this] { openPlaceholderHelp(); });
}

void EditorButtons::browseSound()
{
    const i18n::Catalogue& texts = context_.catalogue;
    // The dialog starts in the folder of the current file: "/music/bell.wav" opens "/music". With
    // no current file the start is empty and Qt picks the folder.
    const QString current = context_.editor.task().soundFile.text;
    const QString chosen = context_.dialogs.openFile(
        &window_, texts.plainText(QStringLiteral("001729")),
        {QStringLiteral("MP3, WAV (*.mp3 *.MP3 *.wav *.WAV)"), texts.text(QStringLiteral("001012")) + QStringLiteral(" (*)")},
        current.isEmpty() ? QString() : QFileInfo(current).absolutePath());
    // An empty answer means the user cancelled, and the task then keeps its old file.
    if (!chosen.isEmpty())
        context_.editor.setText(Text::ComboBox2, QDir::toNativeSeparators(chosen));
}

void EditorButtons::browseProgram()
{
    const i18n::Catalogue& texts = context_.catalogue;
    const QString current = context_.editor.task().program.text;
    // Programs on this desktop carry no extension of their own: every file
    // comes first, then the scripts and launchers.
    const QString chosen = context_.dialogs.openFile(
        &window_, texts.text(QStringLiteral("001020")),
        {texts.text(QStringLiteral("001012")) + QStringLiteral(" (*)"),
         texts.text(QStringLiteral("001021")) + QStringLiteral(" (*.sh *.py *.pl *.desktop *.AppImage)")},
        current.isEmpty() ? QString() : QFileInfo(current).absolutePath());
    if (!chosen.isEmpty())
        context_.editor.setText(Text::ComboBox3, QDir::toNativeSeparators(chosen));
}

// The one-file setting decides what the path means: a .jpg file chosen in a save dialog, or an
// existing folder. In both cases the early returns leave the task untouched.
void EditorButtons::browseScreenshot()
{
    task::TaskEditor& editor = context_.editor;
    const QString current = editor.task().screenshotPath.text.trimmed();
    QString chosen;
    if (editor.task().screenshotOneFile.checked) {
        chosen = context_.dialogs.saveFile(&window_, context_.catalogue.text(QStringLiteral("001330")),
                                           {QStringLiteral("JPG (*.jpg)")}, current, QStringLiteral("jpg"));
        if (chosen.isEmpty())
            return;
        // Only exactly ".jpg" is kept; ".JPG" and any other extension become ".jpg".
        const QFileInfo info(chosen);
        // The suffix is what follows the last dot, and the extra 1 removes the dot itself.
        // "shot.JPG" loses four characters and becomes "shot.jpg", "a.b.png" becomes "a.b.jpg",
        // and plain "shot" just gains ".jpg".
        if (!chosen.endsWith(QLatin1String(".jpg"))) {
            const QString suffix = info.suffix();
            if (!suffix.isEmpty())
                chosen.chop(suffix.size() + 1);
            chosen += QStringLiteral(".jpg");
        }
    } else {
        chosen = context_.dialogs.chooseFolder(&window_, current);
        // Trailing slashes go, so "/home/pics/" is stored as "/home/pics". The size test keeps the
        // root folder "/" from becoming empty.
        while (chosen.size() > 1 && chosen.endsWith(QLatin1Char('/')))
            chosen.chop(1);
        if (chosen.isEmpty() || !QFileInfo(chosen).isDir())
            return;
    }
    editor.setText(Text::ComboBox7, chosen);
    // The hint is written straight into the record, not through a setter. The signal comes last so
    // that its listeners find both the text and the hint in place.
    editor.record().screenshotPath.hint = chosen;
    Q_EMIT fieldsChanged();
}

void EditorButtons::openPlaceholderHelp()
{
    // The window is made at the first click and kept. Connecting inside this branch means that an
    // accepted target is handled once, however often the help was opened.
    if (!placeholderHelp_) {
        placeholderHelp_ = new PlaceholderHelpWindow(context_.catalogue, context_.expandPlaceholders, &window_);
        connect(placeholderHelp_, &PlaceholderHelpWindow::targetAccepted, this,
                [this](const QString& trimmed, const QString& typed) {
                    context_.editor.setText(Text::ComboBox7, trimmed);
                    context_.editor.record().screenshotPath.hint = typed;
                    Q_EMIT fieldsChanged();
                });
    }
    placeholderHelp_->showFor(context_.editor.task().screenshotPath.text,
                              context_.editor.task().screenshotOneFile.checked);
}

void EditorButtons::connectHistories()
{
    // The click handlers outlive this function, so each holds its own copy of this lambda.
    const auto add = [this](task::HistoryField field) {
        context_.histories.add(field);
        Q_EMIT fieldsChanged();
    };
    onClick("SpeedButton15", [add] { add(task::HistoryField::Messages); });
    onClick("SpeedButton13", [add] { add(task::HistoryField::SoundFiles); });
    onClick("SpeedButton14", [add] { add(task::HistoryField::Programs); });
    onClick("SpeedButton24", [add] { add(task::HistoryField::Screenshots); });
}

void EditorButtons::connectTimeButtons()
{
    onClick("SpeedButton9", [this] { task::ResetPickerTime(context_.editor); });
    // The clock is read at the click, not when the button is connected.
    onClick("SpeedButton16", [this] { task::SetPickerTimeToNow(context_.editor, context_.currentTime()); });
}

void EditorButtons::connectOthers()
{
    onClick("SpeedButton20", [this] {
        for (Text field : {Text::SpinEdit1, Text::SpinEdit2, Text::SpinEdit3})
            context_.editor.setText(field, QStringLiteral("0"));
    });
    onClick("SpeedButton19", [this] { context_.editor.SpeedButton19Click(); });
    onClick("SpeedButton28", [this] { context_.editor.SpeedButton28Click(); });
    onClick("btn_sound_play", [this] { preview_.play(); });
    onClick("btn_sound_pause", [this] { preview_.stop(); });

    auto* list = named_.find<QComboBox>(QStringLiteral("ComboBox1"));
    // The scheme names are plain texts, held as one shared list (setComboTexts).
    list->setModel(new QStringListModel(list));
    // Qt emits activated for a choice by the user, not for setCurrentIndex, so refreshing the list
    // does not select a scheme again. The list is refreshed before the report, so it is already up
    // to date while a message box is open.
    connect(list, &QComboBox::activated, this, [this](int index) {
        const task::TaskFileResult result = context_.schemes.select(index);
        refreshSchemes();
        showTaskFileResult(context_.dialogs, &window_, context_.catalogue, result);
    });
}

void EditorButtons::refreshSchemes()
{
    auto* list = named_.find<QComboBox>(QStringLiteral("ComboBox1"));
    // Keeps the list's signals quiet while its texts and index are replaced. The texts go in first
    // because the index refers to the new rows.
    const QSignalBlocker blocker(list);
    setComboTexts(*list, context_.schemes.items());
    list->setCurrentIndex(context_.schemes.selected());
}

}  // namespace zt::app
