// A screenshot as the program takes it: capture of a 1920x1080 screen and a
// JPEG file at quality 85, in-process with the kept shared-memory segment and
// encoder. Uses $DISPLAY when set (bench/screenshot_vs_scrot.sh sets it, to
// compare with scrot on the same screen), else starts its own Xvfb.
#include "platform/linux/image_file_writer.h"
#include "platform/linux/screen_x11.h"
#include "tests/support/x_server.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Last: Xlib's macros clash with the C++ headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using zt::platform::linux_impl::FileImageWriter;
using zt::platform::linux_impl::X11Screen;

namespace {

// Something like a desktop for the encoder to chew on: gradients, flat panels
// and fine stripes standing in for text.
void paintDesktop(const char* displayName)
{
    Display* d = XOpenDisplay(displayName);
    if (!d)
        return;
    const int screen = DefaultScreen(d);
    const int width = DisplayWidth(d, screen), height = DisplayHeight(d, screen);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = (static_cast<std::uint32_t>(x * 255 / width) << 16)
                | (static_cast<std::uint32_t>(y * 255 / height) << 8) | 0x60;
            if ((x / 240 + y / 180) % 3 == 0)
                p = 0xF0F0F0;
            if ((x / 240 + y / 180) % 3 == 0 && y % 18 < 10 && (x * 7 + y) % 11 < 5)
                p = 0x202020;
            pixels[static_cast<size_t>(y) * width + x] = p;
        }
    XImage* image = XCreateImage(d, DefaultVisual(d, screen), static_cast<unsigned>(DefaultDepth(d, screen)), ZPixmap,
                                 0, reinterpret_cast<char*>(pixels.data()), static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), 32, 0);
    GC gc = XCreateGC(d, DefaultRootWindow(d), 0, nullptr);
    XPutImage(d, DefaultRootWindow(d), gc, image, 0, 0, 0, 0, static_cast<unsigned>(width),
              static_cast<unsigned>(height));
    XSync(d, False);
    image->data = nullptr;  // owned by the vector
    XDestroyImage(image);
    XFreeGC(d, gc);
    XCloseDisplay(d);
}

struct Desktop {
    std::unique_ptr<zt::test::XServer> ownServer;
    std::string display;

    Desktop()
    {
        if (const char* env = std::getenv("DISPLAY"); env && *env) {
            display = env;
        } else {
            ownServer = std::make_unique<zt::test::XServer>(zt::test::XServerOptions{.screen = "1920x1080x24"});
            display = ownServer->display();
        }
        paintDesktop(display.c_str());
    }
};

Desktop& desktop()
{
    static Desktop instance;
    return instance;
}

QString outputPath()
{
    return QDir::tempPath() + QStringLiteral("/zt-bench-screenshot-%1.jpg").arg(QCoreApplication::applicationPid());
}

void BM_CaptureAndJpeg85(benchmark::State& state)
{
    X11Screen screen({.displayName = desktop().display.c_str()});
    FileImageWriter writer;
    const QString path = outputPath();
    for (auto _ : state) {
        const auto image = screen.capturePrimary();
        QString error;
        if (!image || !writer.writeJpeg(*image, 85, path, &error)) {
            state.SkipWithError("capture or write failed");
            break;
        }
    }
    QFile::remove(path);
}
BENCHMARK(BM_CaptureAndJpeg85)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2);

void BM_CaptureOnly(benchmark::State& state)
{
    X11Screen screen({.displayName = desktop().display.c_str()});
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.capturePrimary());
}
BENCHMARK(BM_CaptureOnly)->Unit(benchmark::kMillisecond)->MinWarmUpTime(0.2);

void BM_CaptureWithoutSharedMemory(benchmark::State& state)
{
    X11Screen screen({.displayName = desktop().display.c_str(), .sharedMemory = false});
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.capturePrimary());
}
BENCHMARK(BM_CaptureWithoutSharedMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
