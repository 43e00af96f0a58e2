// Capture of a private Xvfb showing known colour blocks, through shared memory
// and through the plain fallback, and the JPEG written from it decoded back.
#include "platform/linux/image_file_writer.h"
#include "platform/linux/screen_x11.h"
#include "tests/support/x_server.h"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <QDir>
#include <QFile>
#include <array>
#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

// Last: Xlib's macros (Bool, Status, None) clash with Qt and GoogleTest.
#include <X11/Xlib.h>

using zt::platform::ScreenImage;
using zt::platform::linux_impl::FileImageWriter;
using zt::platform::linux_impl::X11Screen;

namespace {

// Paints a grid of known colours on a private Xvfb, captures it with X11Screen and compares the
// centre of each block. colourAt defines the grid for both sides, so painting and checking cannot
// drift apart. The same check, with a tolerance, serves for JPEG files decoded again with
// TurboJPEG. Tests that only read the screen share one server and repaint it before each test;
// those that need another size or depth start their own.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBlock = 160;  // a 4 x 3 grid of flat blocks
// Colours as 0xRRGGBB, row by row from the top left; the length must match the number of blocks.
constexpr std::array<unsigned long, 12> kColours = {
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xFFFF00,
    0x00FFFF, 0xFF00FF, 0x808080, 0x204060, 0xC08040, 0x10E070,
};

// Integer division picks the block: (200, 170) lies in row 1, column 1, so index 1 * 4 + 1 = 5,
// yellow. A point outside 640 x 480 can index past the array.
unsigned long colourAt(int x, int y)
{
    return kColours[static_cast<size_t>((y / kBlock) * (kWidth / kBlock) + x / kBlock)];
}

// Paints the grid straight onto the root window: without a window manager or
// compositor nothing repaints it, and -noreset keeps it after we disconnect.
void paintRoot(const std::string& display)
{
    Display* d = XOpenDisplay(display.c_str());
    ASSERT_NE(d, nullptr);
    const Window root = DefaultRootWindow(d);
    GC gc = XCreateGC(d, root, 0, nullptr);
    for (int y = 0; y < kHeight; y += kBlock)
        for (int x = 0; x < kWidth; x += kBlock) {
            // The colour is used directly as a pixel value, which fits only a visual with eight
            // bits per channel and red on top. The 16-bit test has to convert first.
            XSetForeground(d, gc, colourAt(x, y));
            XFillRectangle(d, root, gc, x, y, kBlock, kBlock);
        }
    XFreeGC(d, gc);
    // Waits until the server has carried out the drawing, because the capture comes over another
    // connection and would not be ordered after it.
    XSync(d, False);
    XCloseDisplay(d);
}

void runXrandr(const std::string& display, const std::string& arguments)
{
    // The output is discarded, so the exit status decides and the failure message carries the
    // whole command.
    const std::string command = "xrandr --display " + display + " " + arguments + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

struct Rgb {
    int r, g, b;
};

Rgb pixelOf(const ScreenImage& image, int x, int y)
{
    // Steps by bytesPerLine, not by width times pixel size, since rows may be padded. The casts
    // come first so that the products are computed in size_t.
    const auto* p = image.pixels + static_cast<size_t>(y) * image.bytesPerLine + static_cast<size_t>(x) * image.bytesPerPixel;
    // Pixels are stored as blue, green, red, so the order is turned round here.
    return {p[2], p[1], p[0]};
}

Rgb rgbOf(unsigned long colour)
{
    return {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF), static_cast<int>(colour & 0xFF)};
}

// Samples only the centres, (80, 80), (240, 80) and so on. They lie 80 pixels from the nearest
// edge, where JPEG would mix neighbouring colours.
void expectBlocks(const ScreenImage& image, int tolerance, const char* what)
{
    for (int y = kBlock / 2; y < kHeight; y += kBlock)
        for (int x = kBlock / 2; x < kWidth; x += kBlock) {
            const Rgb want = rgbOf(colourAt(x, y));
            const Rgb got = pixelOf(image, x, y);
            EXPECT_NEAR(got.r, want.r, tolerance) << what << " red at " << x << "," << y;
            EXPECT_NEAR(got.g, want.g, tolerance) << what << " green at " << x << "," << y;
            EXPECT_NEAR(got.b, want.b, tolerance) << what << " blue at " << x << "," << y;
        }
}

class ScreenCaptureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // One server for the whole suite, as starting one for each test would be slow; it is kept
        // in a static member because this function runs without a test object.
        server = new zt::test::XServer(zt::test::XServerOptions{.screen = "640x480x24"});
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    // If painting fails with a fatal assertion here, GoogleTest skips the test body, so no capture
    // is compared with an unpainted screen.
    void SetUp() override { paintRoot(server->display()); }

    static inline zt::test::XServer* server = nullptr;
};

TEST_F(ScreenCaptureTest, CapturesThePaintedScreenThroughSharedMemoryAndFallback)
{
    for (const bool shm : {true, false}) {
        X11Screen screen({.displayName = server->display().c_str(), .sharedMemory = shm});
        ASSERT_TRUE(screen.available());
        // Twice: the second capture reuses the kept segment or image.
        for (int round = 0; round < 2; ++round) {
            const auto image = screen.capturePrimary();
            ASSERT_TRUE(image.has_value());
            EXPECT_EQ(image->width, kWidth);
            EXPECT_EQ(image->height, kHeight);
            EXPECT_EQ(image->bytesPerPixel, 4);
            // The server may pad its rows, so more than 2560 bytes per line is allowed.
            EXPECT_GE(image->bytesPerLine, kWidth * 4);
            // Both ways give the same pixels; only this tells whether the requested one was really
            // used and not silently replaced by the other.
            EXPECT_EQ(screen.usedSharedMemory(), shm);
            expectBlocks(*image, 0, shm ? "shared memory" : "XGetImage");
        }
    }
}

// Its own server: the test changes the screen's size.
TEST(ScreenCaptureResize, FollowsThePrimaryOutputAndSizeChanges)
{
    zt::test::XServer server(zt::test::XServerOptions{.screen = "640x480x24"});
    const std::string& d = server.display();
    paintRoot(d);
    X11Screen screen({.displayName = d.c_str()});
    // Captured once at full size, so that whatever the object keeps between captures is in place
    // before the size changes.
    ASSERT_TRUE(screen.capturePrimary().has_value());

    runXrandr(d, "--newmode zt320 6.00 320 336 368 400 240 243 247 250");
    runXrandr(d, "--addmode screen zt320");
    // The primary output shrinks inside an unchanged screen: only its area,
    // from the origin, is captured.
    runXrandr(d, "--fb 640x480 --output screen --mode zt320 --primary");
    // Painted again after the mode change, so the check does not depend on what the server kept of
    // the root window.
    paintRoot(d);
    auto image = screen.capturePrimary();
    ASSERT_TRUE(image.has_value());
    // The screen is still 640 x 480, so a capture of the whole root window would fail here.
    EXPECT_EQ(image->width, 320);
    EXPECT_EQ(image->height, 240);
    EXPECT_TRUE(screen.usedSharedMemory());
    EXPECT_EQ(pixelOf(*image, 80, 80).r, 255);     // first block, red
    EXPECT_EQ(pixelOf(*image, 240, 80).g, 255);    // second block, green

    // The opposite direction matters as well: a buffer kept for 320 x 240 holds 307,200 bytes,
    // while the full picture needs 1,228,800.
    runXrandr(d, "--output screen --mode 640x480");
    paintRoot(d);
    image = screen.capturePrimary();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, kWidth);
    EXPECT_EQ(image->height, kHeight);
    expectBlocks(*image, 0, "after growing back");
}

TEST_F(ScreenCaptureTest, JpegOfTheScreenDecodesToTheSameBlocks)
{
    X11Screen screen({.displayName = server->display().c_str()});
    FileImageWriter writer;
    const QString folder = QString::fromStdString(server->tempDir());

    // Flat 160-pixel blocks survive even the coarsest quantisation roughly.
    for (const auto& [quality, tolerance] : {std::pair{1, 48}, std::pair{100, 3}}) {
        const auto image = screen.capturePrimary();
        ASSERT_TRUE(image.has_value());
        const QString path = folder + QStringLiteral("/shot-q%1.jpg").arg(quality);
        QString error;
        ASSERT_TRUE(writer.writeJpeg(*image, quality, path, &error)) << error.toStdString();

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray jpeg = file.readAll();
        ASSERT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));

        tjhandle decoder = tjInitDecompress();
        int width = 0, height = 0, subsampling = 0, colourspace = 0;
        // The TurboJPEG calls take a pointer to non-const bytes, though they only read the
        // compressed data.
        auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(jpeg.constData()));
        ASSERT_EQ(tjDecompressHeader3(decoder, bytes, static_cast<unsigned long>(jpeg.size()), &width, &height,
                                      &subsampling, &colourspace), 0);
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        std::vector<unsigned char> decoded(static_cast<size_t>(width) * height * 4);
        // Decoded to BGRX because pixelOf expects that order; the accurate DCT keeps the decoder's
        // own rounding small enough for the tight tolerance.
        ASSERT_EQ(tjDecompress2(decoder, bytes, static_cast<unsigned long>(jpeg.size()), decoded.data(), width,
                                width * 4, height, TJPF_BGRX, TJFLAG_ACCURATEDCT), 0);
        tjDestroy(decoder);
        // Wraps the decoded buffer as a captured image, with rows of width * 4 bytes and no
        // padding, so the same block check can be used.
        expectBlocks(ScreenImage{decoded.data(), width, height, width * 4, 4}, tolerance,
                     quality == 1 ? "quality 1" : "quality 100");
    }
    // Nothing but the two pictures is left in the folder.
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden).size(), 0);
}

// A 16-bit display (as some VNC servers run) goes through the converting path.
TEST(ScreenCaptureDepth16, ConvertsToBgrx)
{
    zt::test::XServer server(zt::test::XServerOptions{.screen = "160x120x16"});
    Display* d = XOpenDisplay(server.display().c_str());
    ASSERT_NE(d, nullptr);
    // The visual belongs to the connection, so pixelFor may be called only until XCloseDisplay.
    const Visual* visual = DefaultVisual(d, DefaultScreen(d));
    auto pixelFor = [visual](unsigned long rgb) {
        // Scales 0 to 255 to the width of the mask and moves the result into place. For a green
        // mask of 0x07E0 the shift is 5 and the maximum 63, so 255 becomes 63 << 5 = 0x07E0.
        auto scale = [](unsigned long value, unsigned long mask) {
            const int shift = std::countr_zero(mask);
            return ((value * (mask >> shift)) / 255) << shift;
        };
        return scale((rgb >> 16) & 0xFF, visual->red_mask) | scale((rgb >> 8) & 0xFF, visual->green_mask)
            | scale(rgb & 0xFF, visual->blue_mask);
    };
    GC gc = XCreateGC(d, DefaultRootWindow(d), 0, nullptr);
    // Every channel is either 0 or 255. These survive the way to five or six bits and back
    // exactly, so the checks below need no tolerance.
    const unsigned long colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    for (int i = 0; i < 4; ++i) {
        XSetForeground(d, gc, pixelFor(colours[i]));
        XFillRectangle(d, DefaultRootWindow(d), gc, i * 40, 0, 40, 120);
    }
    XFreeGC(d, gc);
    XSync(d, False);
    XCloseDisplay(d);

    X11Screen screen({.displayName = server.display().c_str()});
    const auto image = screen.capturePrimary();
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 160);
    EXPECT_EQ(image->bytesPerPixel, 4);
    for (int i = 0; i < 4; ++i) {
        // The middle of each 40-pixel stripe: x is 20, 60, 100 and 140.
        const Rgb got = pixelOf(*image, i * 40 + 20, 60);
        const Rgb want = rgbOf(colours[i]);
        EXPECT_EQ(got.r, want.r) << i;
        EXPECT_EQ(got.g, want.g) << i;
        EXPECT_EQ(got.b, want.b) << i;
    }
}

TEST(ScreenWithoutServer, ReportsNothingToCapture)
{
    // Building the object without a reachable server must succeed; the failure shows in
    // available() and in the empty result of the capture.
    X11Screen screen({.displayName = ":65000"});
    EXPECT_FALSE(screen.available());
    EXPECT_FALSE(screen.capturePrimary().has_value());
}

}  // namespace
