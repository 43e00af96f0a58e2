/*
 * Runs the help menu, the options and about windows, the reminder at start and the update check.
 * Two timers count down to the reminder and the automatic check, and a third holds back update
 * news while a task is armed. Menu entries, links and accepted questions lead to one opener, which
 * hands the target to the desktop and reports a failure in a box. Windows and menu are built on
 * first use and kept; the project server's data is read afresh from the configuration at each use.
 */
#include "app/dialogs/auxiliary_services.h"

#include "app/dialogs/about_box.h"
#include "app/dialogs/options_dialog.h"
#include "app/dialogs/pickers.h"
#include "app/plain_text.h"
#include "services/help_links.h"
#include "services/start_counter.h"
#include "storage/ini_file.h"

#include <QAbstractButton>
#include <QCursor>
#include <QMenu>
#include <QDir>
#include <QMessageBox>

namespace zt::app {

namespace {

// The name becomes the action's object name, by which handlers and labels find it later; the id
// selects its text in the catalogue.
struct MenuItem {
    const char* name;
    const char* id;
};

// popupmenu_pomoc, top to bottom; an empty name is a separator.
constexpr MenuItem kHelpItems[] = {
    {"Pomoc1", "001065"},           {"Stronadomowa1", "001060"},  {"Zgobd1", "001064"},
    {"Dotacje1", "001305"},         {"", ""},                     {"Warunkilicencji1", "001068"},
    {"Historiazmian1", "001067"},   {"Sprawdaktualizacje1", "001063"}, {"", ""},
    {"Oprogramie1", "001062"},
};

// Qt names its standard buttons in English only; a question asked in the
// user's language is answered in it too.
void nameYesNo(QMessageBox& box, const i18n::Catalogue& catalogue)
{
    box.button(QMessageBox::Yes)->setText(catalogue.text(QStringLiteral("001990")));
    box.button(QMessageBox::No)->setText(catalogue.text(QStringLiteral("001991")));
}

}  // namespace

std::unique_ptr<QMessageBox> reminderBox(const services::ReminderQuestion& question, const i18n::Catalogue& catalogue,
                                         QWidget* parent)
{
    auto box = std::make_unique<PlainMessageBox>(QMessageBox::Question, question.caption, question.text,
                                                 QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(QStringLiteral("reminderQuestion"));
    nameYesNo(*box, catalogue);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // Pressing Enter without choosing a button declines.
    box->setDefaultButton(QMessageBox::No);
    return box;
}

// The desktop pickers are made only when the caller supplies none, so supplied pickers stay the
// caller's and must outlive this object. The later members are initialised from ownPickers_ and
// context_, which therefore have to be initialised before them. The context parameter has been
// moved from by then, hence the use of context_.
AuxiliaryServices::AuxiliaryServices(AuxiliaryContext context, Pickers* pickers)
    : context_(std::move(context))
    , ownPickers_(pickers ? nullptr : std::make_unique<DesktopPickers>())
    , pickers_(pickers ? pickers : ownPickers_.get())
    , updateCheck_(context_.http, context_.clock, context_.state.folders.configFolder)
{
    updateTimer_.setObjectName(QStringLiteral("timer_aktualizacja"));
    reminderTimer_.setObjectName(QStringLiteral("Timer_dotacje"));
    for (QTimer* timer : {&updateTimer_, &reminderTimer_}) {
        // Both timers share one tick length; the delay objects count the ticks, and nothing
        // happens until a delay's tick() returns true.
        timer->setInterval(services::kStartTickMs);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&updateTimer_, &QTimer::timeout, this, [this] { updateTimerTick(); });
    connect(&reminderTimer_, &QTimer::timeout, this, [this] { reminderTimerTick(); });
    heldMessageTimer_.setInterval(1000);
    connect(&heldMessageTimer_, &QTimer::timeout, this, [this] {
        // An armed task keeps the timer running, so the question is asked again each second until
        // the task is gone.
        if (runArmed() || !heldMessage_)
            return;
        heldMessageTimer_.stop();
        // The message is copied out and the holder emptied before the box is shown, so the holder
        // is free for newer news.
        const services::UpdateMessage message = *heldMessage_;
        heldMessage_.reset();
        showUpdateMessage(message);
    });
}

// These have the main window as their parent, not this object, and their callbacks point back
// here, so they must not outlive it.
AuxiliaryServices::~AuxiliaryServices()
{
    delete helpMenu_;
    delete options_;
    delete about_;
}

OptionsDialog* AuxiliaryServices::optionsDialog() const
{
    return options_;
}

AboutBox* AuxiliaryServices::aboutBox() const
{
    return about_;
}

QMessageBox* AuxiliaryServices::updateMessageBox() const
{
    return updateBox_;
}

// A context without this callback counts as having no armed task.
bool AuxiliaryServices::runArmed() const
{
    return context_.runArmed && context_.runArmed();
}

services::ProjectServer AuxiliaryServices::server() const
{
    return services::ProjectServer::fromConfig(context_.state.config);
}

void AuxiliaryServices::startTimers()
{
    updateTimer_.start();
    reminderTimer_.start();
}

void AuxiliaryServices::stopStartTimers()
{
    updateTimer_.stop();
    reminderTimer_.stop();
}

void AuxiliaryServices::updateTimerTick()
{
    if (!updateDelay_.tick())
        return;
    // Stops the reminder's timer too, and nothing in this handler starts it again.
    stopStartTimers();
    // An armed task skips the automatic check altogether; it is not put off until the task ends.
    if (!runArmed() && updateCheck_.automaticCheckDue(context_.state.config))
        checkForUpdates(false);
}

// The question runs its own event loop, in which timers go on firing, so both are stopped before
// it opens. Afterwards only the update timer resumes, with the ticks it had left; if none are
// left, its check has already had its turn.
void AuxiliaryServices::reminderTimerTick()
{
    if (!reminderDelay_.tick())
        return;
    // The update check's delay waits while the question is open.
    stopStartTimers();
    runReminder();
    if (updateDelay_.remaining() > 0)
        updateTimer_.start();
}

// The counter decides whether this start is one to ask at. When no question can be built, no
// answer is recorded either.
void AuxiliaryServices::runReminder()
{
    services::StartCounter counter(context_.state.folders.configFolder + QStringLiteral("/000003.cfg"));
    if (!counter.countStart())
        return;
    const auto question = services::reminderQuestion(context_.state.catalogue, server());
    if (!question)
        return;
    const std::unique_ptr<QMessageBox> box = reminderBox(*question, context_.state.catalogue, context_.mainWindow);
    // exec() blocks until the box is closed, and every result other than Yes counts as a refusal.
    const bool accepted = box->exec() == QMessageBox::Yes;
    if (accepted)
        openPage(question->page);
    // The answer is recorded before the program may be asked to quit.
    counter.answer(accepted);
    if (accepted && context_.quit)
        context_.quit();
}

void AuxiliaryServices::checkForUpdates(bool manual)
{
    // The result arrives through the callback, so manual and automatic checks share the same way
    // of presenting it.
    updateCheck_.start(manual, server(), context_.state.catalogue, context_.state.folders.portable,
                       [this](const services::UpdateMessage& message) { presentUpdateMessage(message); });
}

void AuxiliaryServices::presentUpdateMessage(const services::UpdateMessage& message)
{
    if (message.kind == services::UpdateMessage::Kind::None)
        return;
    // A task armed meanwhile keeps its countdown in sight; the news wait.
    if (runArmed()) {
        // One message is held at a time; a newer one replaces it.
        heldMessage_ = message;
        heldMessageTimer_.start();
        return;
    }
    showUpdateMessage(message);
}

void AuxiliaryServices::showUpdateMessage(const services::UpdateMessage& message)
{
    using Kind = services::UpdateMessage::Kind;
    const QMessageBox::Icon icon = message.kind == Kind::Failure ? QMessageBox::Warning : QMessageBox::Information;
    const QMessageBox::StandardButtons buttons =
        message.kind == Kind::NewVersion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    // Closing the previous box first keeps a second check from stacking its news on top of the
    // old.
    if (updateBox_)
        updateBox_->close();
    auto* box = new PlainMessageBox(icon, QStringLiteral("Zentor Timer"), message.text, buttons, context_.mainWindow);
    box->setObjectName(QStringLiteral("updateMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box does not block the other windows, and the function returns while it is still open.
    box->setWindowModality(Qt::NonModal);
    if (message.kind == Kind::NewVersion) {
        // Only this kind has Yes and No buttons; for the others button() would return null.
        nameYesNo(*box, context_.state.catalogue);
        // Copied because the message is a reference that may be gone by the time the user answers.
        const QString page = message.downloadPage;
        connect(box, &QMessageBox::finished, this, [this, box, page] {
            if (box->clickedButton() == box->button(QMessageBox::Yes))
                openPage(page);
        });
    }
    // deleteLater waits for the event loop, so the handler connected above can still ask the box
    // which button was clicked.
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    updateBox_ = box;
    box->show();
}

// A portable copy with a configured server goes straight to the download page for its language and
// version; every other case runs the check as a manual one.
void AuxiliaryServices::checkForUpdatesFromMenu()
{
    const services::ProjectServer s = server();
    if (context_.state.folders.portable && s.isConfigured()) {
        openPage(s.downloadPage(context_.state.catalogue.languageCode(), true, updateCheck_.version()));
        return;
    }
    checkForUpdates(true);
}

// An empty address is ignored without a message; otherwise text 002168 introduces the failure
// report.
void AuxiliaryServices::openPage(const QString& address)
{
    if (!address.isEmpty())
        openWithDesktop(address, "002168");
}

void AuxiliaryServices::openHelpFile(const QString& fileName)
{
    // The path is tidied because the same string is shown to the user if opening fails.
    openWithDesktop(QDir::cleanPath(context_.state.folders.helpFolder + QLatin1Char('/') + fileName), "002167");
}

void AuxiliaryServices::openWithDesktop(const QString& target, const char* failureTextId)
{
    // The desktop's opener answers later (it may start a browser first); the
    // menu must not freeze meanwhile, and a failure must not pass unseen.
    QPointer<AuxiliaryServices> self(this);
    const QString textId = QLatin1String(failureTextId);
    context_.shell.openUrl(target, [self, target, textId](bool opened) {
        if (!opened && self)
            self->showOpenFailure(target, textId);
    });
}

// The target stands under the message and can be selected, so the user can copy it and open it by
// hand. The box is opened without waiting for its answer.
void AuxiliaryServices::showOpenFailure(const QString& target, const QString& textId)
{
    const i18n::Catalogue& catalogue = context_.state.catalogue;
    auto* box = new PlainMessageBox(QMessageBox::Warning, catalogue.text(QStringLiteral("002169")),
                                    catalogue.text(textId) + QStringLiteral("\n\n") + target, QMessageBox::Ok,
                                    context_.mainWindow);
    box->setObjectName(QStringLiteral("openFailedBox"));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void AuxiliaryServices::showHelpMessage()
{
    // The caption uses text 001065, the same as the menu entry that leads here.
    const i18n::Catalogue& catalogue = context_.state.catalogue;
    showPlainMessage(context_.mainWindow, QMessageBox::Information, catalogue.plainText(QStringLiteral("001065")),
                     services::helpMessageText(catalogue));
}

// Builds the menu once and returns the same one afterwards. Actions are created without text, then
// connected by name, and labelled last by relabelHelpMenu, which needs helpMenu_ already set.
QMenu* AuxiliaryServices::helpMenu()
{
    if (helpMenu_)
        return helpMenu_;
    helpMenu_ = new QMenu(context_.mainWindow);
    helpMenu_->setObjectName(QStringLiteral("popupmenu_pomoc"));
    for (const MenuItem& item : kHelpItems) {
        if (!*item.name) {
            helpMenu_->addSeparator();
            continue;
        }
        QAction* action = helpMenu_->addAction(QString());
        action->setObjectName(QString::fromLatin1(item.name));
    }
    // The name must be one of those in kHelpItems, since the action is looked up among the menu's
    // children and used without a null check.
    const auto on = [this](const char* name, std::function<void()> run) {
        QAction* action = helpMenu_->findChild<QAction*>(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    };
    // Evaluated when an entry is chosen, not when the menu is built, so pages and files follow a
    // later change of language.
    const auto code = [this] { return context_.state.catalogue.languageCode(); };
    on("Pomoc1", [this] { showHelpMessage(); });
    on("Stronadomowa1", [this, code] { openPage(server().homePage(code())); });
    on("Zgobd1", [this, code] { openPage(server().contactPage(code())); });
    on("Dotacje1", [this, code] { openPage(server().supportPage(code())); });
    on("Warunkilicencji1", [this, code] { openHelpFile(services::licenceFileName(code())); });
    on("Historiazmian1", [this, code] { openHelpFile(services::changeLogFileName(code())); });
    on("Sprawdaktualizacje1", [this] { checkForUpdatesFromMenu(); });
    on("Oprogramie1", [this] { showAbout(); });
    relabelHelpMenu();
    return helpMenu_;
}

// Call only once the menu exists. It refreshes texts and visibility but leaves the actions and
// their connections alone, so it can be repeated freely.
void AuxiliaryServices::relabelHelpMenu()
{
    const bool pages = server().isConfigured();
    for (const MenuItem& item : kHelpItems) {
        if (!*item.name)
            continue;
        QAction* action = helpMenu_->findChild<QAction*>(QString::fromLatin1(item.name));
        action->setText(context_.state.catalogue.text(QString::fromLatin1(item.id)));
    }
    // Without the project's server there are no pages to open.
    for (const char* name : {"Stronadomowa1", "Zgobd1", "Dotacje1"})
        helpMenu_->findChild<QAction*>(QString::fromLatin1(name))->setVisible(pages);
}

void AuxiliaryServices::showHelpMenu()
{
    QMenu* menu = helpMenu();
    // The language or the server's settings may have changed since the menu was built.
    relabelHelpMenu();
    // Opens five pixels left of the pointer: at (300, 200) the corner is asked for at (295, 200).
    // popup() returns at once, and the choice arrives through the actions' signals.
    menu->popup(QCursor::pos() - QPoint(5, 0));
}

// The dialog and its callbacks are set up at the first opening only. The callbacks look up
// positions and windows when called, but the contact page passed last is a plain value fixed at
// that moment.
void AuxiliaryServices::showOptions()
{
    if (!options_) {
        const services::ProjectServer s = server();
        OptionsContext options{
            context_.state,
            context_.placement,
            context_.shell,
            *pickers_,
            context_.spanishUser,
            [this] { return context_.mainWindow ? context_.mainWindow->pos() : QPoint(); },
            [this] {
                if (context_.countdownWindowPos)
                    return context_.countdownWindowPos();
                // No countdown window yet: keep the position stored for it.
                const storage::IniFile ini(context_.state.folders.configFolder + QStringLiteral("/000001.ini"));
                const QString section = QStringLiteral("Settings");
                return QPoint(ini.readInt(section, QStringLiteral("CountdownLeft")),
                              ini.readInt(section, QStringLiteral("CountdownTop")));
            },
            [this] { stopStartTimers(); },
            [this] {
                // The menu may not have been built yet; when it is, it takes its labels from the
                // catalogue of that time.
                if (helpMenu_)
                    relabelHelpMenu();
                if (context_.optionsApplied)
                    context_.optionsApplied();
            },
            s.contactPage(QStringLiteral("EN")),
        };
        options_ = new OptionsDialog(std::move(options), context_.mainWindow);
    }
    options_->openDialog();
}

// The box is reused, but its links are put together anew for the current language at each opening.
// Its clicks come back through openPage, so a page that fails to open is reported there like any
// other.
void AuxiliaryServices::showAbout()
{
    if (!about_)
        about_ = new AboutBox(context_.mainWindow);
    const services::ProjectServer s = server();
    const QString code = context_.state.catalogue.languageCode();
    about_->showAbout(context_.state.catalogue,
                      AboutLinks{s.homePage(code), s.contactPage(code),
                                 services::suggestionsMailto(
                                     context_.state.config.value(services::kSuggestionsMailboxKey), code),
                                 [this](const QString& address) { openPage(address); }});
}

}  // namespace zt::app
