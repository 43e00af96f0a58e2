#include "app/application.h"

#include <QApplication>
#include <QMainWindow>

namespace zt::app {

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow form;
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(QStringLiteral("Zentor Timer"));
    form.show();
    return app.exec();
}

}  // namespace zt::app
