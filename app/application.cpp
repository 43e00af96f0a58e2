/*
 * Builds the program's objects in dependency order and runs the event loop over them. The start-up
 * state is loaded first, then come the model, the auxiliary services, the main window and last the
 * run surfaces; later ones are handed earlier ones, so the order of the locals matters. Parts that
 * need something built later reach it through callbacks or setters. Changed options come back
 * through one callback that reapplies texts, clock format and field colour. A quick task takes its
 * own branch, which activates the task without showing the main window and may return before the
 * loop starts.
 */
#include "app/application.h"

#include "app/command_line.h"
#include "app/dialogs/auxiliary_services.h"
#include "app/editor/editor_dialogs.h"
#include "app/font_warm_up.h"
#include "app/instances/running_tasks_bar.h"
#include "app/language_chooser.h"
#include "app/main_window.h"
#include "app/network/lazy_http_client.h"
#include "app/pictures_ahead.h"
#include "app/plain_text.h"
#include "app/program_model.h"
#include "app/quick_task.h"
#include "app/run/run_surfaces.h"
#include "app/startup.h"
#include "app/toolkit_translations.h"
#include "app/window_placement.h"
#include "actions/placeholders.h"
#include "platform/linux/linux_clock.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace zt::app {

namespace {

// Computes a top-left corner from the free area of the primary screen. With an area of 1920x1040
// at 0,0 and a 400x300 window, the centre is 959,519 and the result 759,369. With no screen the
// window keeps its present position.
QPoint centredOnScreen(const QWidget& w)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return w.pos();
    const QRect area = screen->availableGeometry();
    const QSize size = w.frameGeometry().size();
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
}

}  // namespace

int runApplication(int argc, char** argv, const QuickStart* quick)
{
    // The scheme is the program's, never one of the toolkit's own options.
    const QString schemeArgument = takeSchemeArgument(argc, argv);
    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    // Before the first window (the language chooser included) measures text.
    fontConfig.join();
    QApplication::setApplicationName(QStringLiteral("Zentor Timer"));
    showToolTipsAsPlainText(app);

    const QString programFolder = QCoreApplication::applicationDirPath();
    LinuxPlatform platform;
    const bool spanishUser = platform.system.userLanguageIsSpanish();
    // The chooser goes in as a function, so runStartup decides whether it opens. It blocks in
    // exec() until the user is done with it. Its size is settled before the move because the
    // centring is computed from that size.
    StartupState state = runStartup(programFolder, platform.system.localAppDataFolder(), [spanishUser](const DataFolders& folders) {
        LanguageChooser chooser(i18n::languageChooserButtons(spanishUser, folders.langFolder));
        chooser.adjustSize();
        chooser.move(centredOnScreen(chooser));
        chooser.exec();
        return chooser.chosenCode();
    });
    if (state.failed) {
        showPlainMessage(nullptr, QMessageBox::Critical, state.errorCaption, state.errorText);
        return 1;
    }

    // Nothing looks an icon up by name until the main window takes these.
    PicturesAhead pictures(quick != nullptr || !schemeArgument.isEmpty());
    ToolkitTranslations toolkitTexts;
    toolkitTexts.apply(state.catalogue.languageCode());
    ProgramModel model(state, platform, !quick);
    WindowPlacement placement(state.folders.configFolder);
    QTimer moveSettled;
    // Restarted by each move of the main window, so a drag is saved once, after 300 ms without
    // movement: moves at 0, 100 and 200 ms lead to one write at about 500 ms.
    moveSettled.setSingleShot(true);
    moveSettled.setInterval(300);

    LazyHttpClient http(LazyHttpClient::moduleFolders(programFolder));
    platform::linux_impl::LinuxClock clock;
    // The main window does not exist yet; it and the callbacks that depend on it are supplied
    // through the setters further down.
    AuxiliaryServices auxiliary({state, placement, platform.shell, http, clock, spanishUser, nullptr, {}, {}, {}, {}});

    // Created with the main window below; the callbacks reach it through this pointer.
    std::unique_ptr<run::RunSurfaces> runs;
    MainWindow::Callbacks callbacks;
    callbacks.about = [&] { auxiliary.showAbout(); };
    callbacks.showHelpMenu = [&] { auxiliary.showHelpMenu(); };
    callbacks.showOptionsDialog = [&] { auxiliary.showOptions(); };
    // Uses runs without a null test, as mayClose does, so neither callback may fire before the
    // RunSurfaces object is made.
    callbacks.activate = [&] { runs->scheduler().Activate(); };
    callbacks.mayClose = [&] { return runs->mayCloseMainWindow(); };
    // Read from the configuration at the moment of the question, so a changed option counts
    // without being applied to the window.
    callbacks.escCloses = [&] { return state.config.isOn(QStringLiteral("000013")); };
    callbacks.moved = [&] { moveSettled.start(); };
    callbacks.buttonPictures = [&] { return pictures.take(); };
    DesktopDialogs dialogs;
    EditorContext editorContext(model.editor(), model.schemes(), model.histories(), state.catalogue,
                                platform.previewPlayer, platform.shell, dialogs);
    editorContext.configFolder = state.folders.configFolder;
    editorContext.program.executable = QCoreApplication::applicationFilePath();
    editorContext.cursorPos = [&platform] { return platform.input.cursorPos(); };
    editorContext.cpuLoad = [&model] { return model.monitors().cpuSample(); };
    // The time is taken at each expansion, not once when the editor is set up.
    editorContext.expandPlaceholders = [&platform](const QString& text) {
        return actions::ExpandPlaceholders(text, QDateTime::currentDateTime(), platform.system);
    };
    editorContext.autoload = model.autoload();
    editorContext.autoloadChanged = [&model](const task::AutoloadChoice& choice) { model.setAutoload(choice); };
    editorContext.twelveHourClock = state.clock12h;
    // Set only while the option is on; the options callback below makes the same choice, passing
    // nullopt when it is off.
    if (state.config.isOn(QStringLiteral("000011")))
        editorContext.inputColour = state.inputColour;
    MainWindow form(callbacks, editorContext);
    form.applyTexts(state.catalogue);
    auxiliary.setMainWindow(&form);
    auxiliary.setOptionsApplied([&] {
        toolkitTexts.apply(state.catalogue.languageCode());
        form.applyTexts(state.catalogue);
        form.setTwelveHourClock(state.clock12h);
        form.setInputFieldColour(state.config.isOn(QStringLiteral("000011")) ? std::optional<std::uint32_t>(state.inputColour)
                                                                             : std::nullopt);
    });
    auxiliary.setQuit([&] { app.quit(); });
    form.setStartupReport(model.autoloadReport());
    form.setCommandLineScheme(schemeArgument);
    if (schemeArgument.isEmpty())
        instances::RunningTasksBar::attach(form, state.catalogue);
    run::RunSurfaces::Hooks runHooks;
    runHooks.view.previewStopped = [&form] { form.stopSoundPreview(); };
    runHooks.view.quit = [] { QCoreApplication::quit(); };
    runHooks.stopStartDelays = [&auxiliary] { auxiliary.stopStartTimers(); };
    runs = std::make_unique<run::RunSurfaces>(model, state, form, placement, std::move(runHooks));
    auxiliary.setRunArmed([&runs] { return runs && runs->scheduler().state().armed; });
    // Passing form as the context ends the connection with the window, so the slot cannot read the
    // position of a destroyed form.
    QObject::connect(&moveSettled, &QTimer::timeout, &form,
                     [&] { placement.write(PlacedWindow::Main, form.pos()); });

    // The size must be settled before centredOnScreen computes a position from it.
    form.adjustSize();
    form.move(placement.restore(PlacedWindow::Main, centredOnScreen(form)));
    if (quick) {
        // Refused, the task says why where it was typed, and no window shows.
        QString refusal = composeQuickTask(model.editor(), quick->task, quick->password, state.catalogue);
        if (refusal.isEmpty()) {
            // During Activate() a warning lands in refusal instead of a window. The sink refers to
            // this local variable, so it is cleared again before the variable goes out of scope.
            runs->view().setWarningSink([&refusal](const QString& text) { refusal = text; });
            runs->view().holdMainWindowBack(true);
            runs->scheduler().Activate();
            runs->view().holdMainWindowBack(false);
            runs->view().setWarningSink({});
        }
        // Two outcomes count as refused: a reason was given, or the scheduler is not armed even
        // though no text arrived. In the second case the printed reason is empty, but the exit
        // code still tells.
        if (!refusal.isEmpty() || !runs->scheduler().state().armed) {
            refusal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            std::fprintf(stderr, "zentor-timer: %s\n", qPrintable(refusal));
            return kExitWrongUse;
        }
    } else {
        form.show();
    }
    // Reached with the window shown or a quick task armed; a refused task has returned above
    // without starting the sampler or the timers.
    model.monitors().startProcessorSampler();
    auxiliary.startTimers();
    return app.exec();
}

}  // namespace zt::app
