// A native Wayland window with the title given on the command line (and, if
// given, filled with one colour), as a user's program would show one; it ends
// when the window is closed.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("native"));
    if (argc > 2) {
        window.setPalette(QPalette(QColor(QString::fromLocal8Bit(argv[2]))));
        window.setAutoFillBackground(true);
    }
    window.resize(320, 200);
    window.show();
    return app.exec();
}
