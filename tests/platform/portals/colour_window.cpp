// A native Wayland window filled with one colour, so that a picture of the
// screen shows whether it was really read.
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>

namespace {
class ColourWindow : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), QColor(255, 128, 0)); }
};
}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ColourWindow window;
    window.setTitle(QStringLiteral("colour"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
