#include "app/application.h"

#include "app/language_chooser.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace zt::app {

namespace {

QString localAppDataFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : xdg;
}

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
    StartupState state = runStartup(programFolder, localAppDataFolder(), [](const DataFolders& folders) {
        LanguageChooser chooser(i18n::languageChooserButtons(QLocale::system().language() == QLocale::Spanish,
                                                              folders.langFolder));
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

    WindowPlacement placement(state.folders.configFolder);
    QTimer moveSettled;
    moveSettled.setSingleShot(true);
    moveSettled.setInterval(300);

    MainWindow::Callbacks callbacks;
    callbacks.escCloses = [&] { return state.config.isOn(QStringLiteral("000013")); };
    callbacks.moved = [&] { moveSettled.start(); };
    MainWindow form(callbacks);
    form.applyTexts(state.catalogue);
    QObject::connect(&moveSettled, &QTimer::timeout, &form,
                     [&] { placement.write(PlacedWindow::Main, form.pos()); });

    form.adjustSize();
    form.move(placement.restore(PlacedWindow::Main, centredOnScreen(form)));
    form.show();
    return app.exec();
}

}  // namespace zt::app
