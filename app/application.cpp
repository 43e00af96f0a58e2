#include "app/application.h"

#include "app/language_chooser.h"
#include "app/main_window.h"
#include "app/program_model.h"
#include "app/run/run_surfaces.h"
#include "app/startup.h"
#include "app/window_placement.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <memory>

namespace zt::app {

namespace {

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

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentor Timer"));

    const QString programFolder = QCoreApplication::applicationDirPath();
    LinuxPlatform platform;
    const bool spanishUser = platform.system.userLanguageIsSpanish();
    StartupState state = runStartup(programFolder, platform.system.localAppDataFolder(), [spanishUser](const DataFolders& folders) {
        LanguageChooser chooser(i18n::languageChooserButtons(spanishUser, folders.langFolder));
        chooser.adjustSize();
        chooser.move(centredOnScreen(chooser));
        chooser.exec();
        return chooser.chosenCode();
    });
    if (state.failed) {
        QMessageBox box(QMessageBox::Critical, state.errorCaption, state.errorText, QMessageBox::Ok);
        box.exec();
        return 1;
    }

    ProgramModel model(state, platform);
    WindowPlacement placement(state.folders.configFolder);
    QTimer moveSettled;
    moveSettled.setSingleShot(true);
    moveSettled.setInterval(300);

    // Created with the main window below; the callbacks reach it through this pointer.
    std::unique_ptr<run::RunSurfaces> runs;
    MainWindow::Callbacks callbacks;
    callbacks.activate = [&] { runs->scheduler().Activate(); };
    callbacks.mayClose = [&] { return runs->mayCloseMainWindow(); };
    callbacks.escCloses = [&] { return state.config.isOn(QStringLiteral("000013")); };
    callbacks.moved = [&] { moveSettled.start(); };
    MainWindow form(callbacks);
    form.applyTexts(state.catalogue);
    runs = std::make_unique<run::RunSurfaces>(model, state, form, placement,
                                              run::RunView::Hooks{{}, [] { QCoreApplication::quit(); }});
    QObject::connect(&moveSettled, &QTimer::timeout, &form,
                     [&] { placement.write(PlacedWindow::Main, form.pos()); });

    form.resize(400, form.sizeHint().height());  // the editor's width
    form.move(placement.restore(PlacedWindow::Main, centredOnScreen(form)));
    form.show();
    model.monitors().startProcessorSampler();
    // A scheme named on the command line is loaded and started once the
    // main window is up, with no click.
    QString schemeArgument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QTimer::singleShot(0, &form, [&] {
        if (schemeArgument.isEmpty())
            return;
        const task::SchemeLibrary::CommandLineOutcome outcome = model.schemes().startFromCommandLine(schemeArgument);
        if (outcome.message) {
            QMessageBox box(QMessageBox::Information, outcome.message->caption, outcome.message->text,
                            QMessageBox::Ok, &form);
            if (outcome.message->icon == task::SchemeMessage::Icon::Error)
                box.setIcon(QMessageBox::Critical);
            box.exec();
        }
        if (outcome.activate)
            runs->scheduler().Activate();
    });
    return app.exec();
}

}  // namespace zt::app
