// Takes one screenshot the way the program does in a Wayland session (the
// Screenshot portal, decoded and saved as JPEG by the capturer) and writes it
// to the path given; exit status 0 on success.
#include "actions/screenshot.h"
#include "platform/linux/image_file_writer.h"
#include "platform/linux/portal_screen.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    zt::platform::linux_impl::PortalScreen screen;
    zt::platform::linux_impl::FileImageWriter writer;
    zt::actions::ScreenCapturer capturer(screen, writer);
    int status = 1;
    QTimer::singleShot(0, &app, [&] {
        capturer.CaptureScreenAsync(QString::fromLocal8Bit(argv[1]), true, 90,
                                    [&](const zt::actions::ScreenCapturer::Result& r) {
                                        if (!r.success)
                                            std::fprintf(stderr, "failure %d: %s\n", int(r.failure),
                                                         qPrintable(r.errorText));
                                        status = r.success ? 0 : 1;
                                        app.quit();
                                    });
    });
    app.exec();
    return status;
}
