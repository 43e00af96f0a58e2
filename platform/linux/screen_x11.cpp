/*
 * Copies the screen's pixels from the X root window, through a shared memory segment where the
 * server allows it and through the connection otherwise. capturePrimary opens the display on first
 * use, finds the size, lets grab fetch an image and expose describe it as B, G, R, X pixels. The
 * connection, the segment and the buffers live in State and are reused between pictures. A
 * returned picture points into those buffers, so it holds only until the next capture or the end
 * of the X11Screen.
 */
#include "platform/linux/screen_x11.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace zt::platform::linux_impl {
namespace {

// Xlib reports protocol errors through one process-wide handler whose default
// ends the program; an attach refused by a remote server must not. The trap
// is installed only around the requests that may fail.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display) : display_(display)
    {
        // Errors of earlier requests arrive during this sync and go to the previous handler, not
        // to this trap.
        XSync(display_, False);
        failed_ = false;
        previous_ = XSetErrorHandler(&XErrorTrap::record);
    }
    ~XErrorTrap() { XSetErrorHandler(previous_); }
    bool failed()
    {
        // Errors arrive later than the requests that cause them, so the answer is known only after
        // a round trip. Call this before the trap goes out of scope.
        XSync(display_, False);
        return failed_;
    }

private:
    static int record(Display*, XErrorEvent*)
    {
        failed_ = true;
        return 0;
    }
    // Static because Xlib passes the handler no user data. Traps share the flag, so they must not
    // be nested: an inner one would clear what the outer one recorded.
    static inline bool failed_ = false;
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

struct Size {
    int width = 0;
    int height = 0;
};

// Falls back to the whole root window whenever RandR is absent, no primary output is set or its
// details cannot be read. With a 1920x1080 primary on a 3840x1080 root the result is 1920x1080.
Size primarySize(Display* display, Window root, int screen)
{
    const Size whole{DisplayWidth(display, screen), DisplayHeight(display, screen)};
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase))
        return whole;
    const RROutput primary = XRRGetOutputPrimary(display, root);
    if (primary == None)
        return whole;
    // The "Current" call returns the configuration the server already knows and does not make it
    // probe the monitors again.
    XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display, root);
    if (!resources)
        return whole;
    Size size = whole;
    if (XRROutputInfo* output = XRRGetOutputInfo(display, resources, primary)) {
        // An output without a CRTC is switched off and has no size of its own.
        if (output->crtc != None) {
            if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, output->crtc)) {
                if (crtc->width > 0 && crtc->height > 0)
                    size = {static_cast<int>(crtc->width), static_cast<int>(crtc->height)};
                XRRFreeCrtcInfo(crtc);
            }
        }
        XRRFreeOutputInfo(output);
    }
    XRRFreeScreenResources(resources);
    // The rectangle starts at the origin, so it cannot reach past the screen.
    return {std::min(size.width, whole.width), std::min(size.height, whole.height)};
}

// True for the usual 24/32-bit TrueColor layout, which is B,G,R,X in memory.
bool isBgrx(const XImage* image)
{
    return image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000
        && image->green_mask == 0x00FF00 && image->blue_mask == 0x0000FF;
}

// Scales a colour field of any width to 0..255. With mask 0xF800 the shift is 11 and the maximum
// 31, so a field of 16 gives 16 * 255 / 31 = 131 and a full field gives 255.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    if (!mask)
        return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long maximum = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>(value * 255 / maximum);
}

}  // namespace

// Owns all X resources. The images must go before the connection closes, since detaching the
// segment still needs the display.
struct X11Screen::State {
    std::optional<std::string> displayName;  // nullopt: $DISPLAY
    bool opened = false;
    Display* display = nullptr;
    bool wantShm = true;
    bool shmUsable = false;
    bool lastWasShm = false;
    XShmSegmentInfo segment{};
    XImage* shmImage = nullptr;
    XImage* plainImage = nullptr;
    std::vector<std::uint8_t> converted;  // only for uncommon pixel layouts

    Display* open();

    ~State()
    {
        releaseShm();
        releasePlain();
        if (display)
            XCloseDisplay(display);
    }

    void releaseShm()
    {
        if (!shmImage)
            return;
        XShmDetach(display, &segment);
        // Makes the server process the detach before the memory is unmapped here.
        XSync(display, False);
        XDestroyImage(shmImage);  // frees the XImage, not the segment
        shmdt(segment.shmaddr);
        shmImage = nullptr;
        segment = {};
    }

    void releasePlain()
    {
        if (plainImage)
            XDestroyImage(plainImage);
        plainImage = nullptr;
    }

    // Makes shmImage fit the size, keeping the present one when the size is unchanged. After a
    // failure nothing stays mapped and shmImage is null, so grab can go on to the plain path.
    bool prepareShm(Size size)
    {
        if (shmImage && shmImage->width == size.width && shmImage->height == size.height)
            return true;
        releaseShm();
        const int screen = DefaultScreen(display);
        XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                                        ZPixmap, nullptr, &segment, size.width, size.height);
        if (!image)
            return false;
        // Sized by the row length Xlib chose, padding included: 1920x1080 at 7680 bytes a row
        // needs 8,294,400 bytes.
        segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height,
                               IPC_CREAT | 0600);
        if (segment.shmid < 0) {
            XDestroyImage(image);
            return false;
        }
        // The image and the segment record share one address: the server writes the pixels there
        // and XGetPixel or expose reads them.
        segment.shmaddr = image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        if (segment.shmaddr == reinterpret_cast<char*>(-1)) {
            // Nobody is attached yet, so this removes the segment at once.
            shmctl(segment.shmid, IPC_RMID, nullptr);
            XDestroyImage(image);
            segment = {};
            return false;
        }
        segment.readOnly = False;
        bool attached = false;
        {
            XErrorTrap trap(display);
            // XShmAttach reports success as soon as the request is queued; a refusal shows up only
            // through the round trip in failed(). After it the server has handled the attach, so
            // the segment can be marked for removal.
            attached = XShmAttach(display, &segment) && !trap.failed();
        }
        // Marked for removal now, so the segment disappears with the last
        // detach even if the program is killed.
        shmctl(segment.shmid, IPC_RMID, nullptr);
        if (!attached) {
            // Destroying the image does not unmap the memory. This was the last mapping, so the
            // segment disappears here.
            shmdt(segment.shmaddr);
            XDestroyImage(image);
            segment = {};
            return false;
        }
        shmImage = image;
        return true;
    }

    // Returns an image owned by State, or null when the server gives none. A later call overwrites
    // the shared image or frees the plain one.
    XImage* grab(Size size)
    {
        const Window root = DefaultRootWindow(display);
        if (shmUsable && prepareShm(size)) {
            XErrorTrap trap(display);
            if (XShmGetImage(display, root, shmImage, 0, 0, AllPlanes) && !trap.failed()) {
                lastWasShm = true;
                return shmImage;
            }
        }
        // A server that refuses the segment once will refuse it again.
        shmUsable = false;
        releaseShm();
        // XGetImage allocates a new image for each picture, so the previous one has to be freed
        // first.
        releasePlain();
        lastWasShm = false;
        XErrorTrap trap(display);
        plainImage = XGetImage(display, root, 0, 0, static_cast<unsigned>(size.width),
                               static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
        // An error can leave an image behind or none; releasePlain accepts both.
        if (trap.failed()) {
            releasePlain();
            return nullptr;
        }
        return plainImage;
    }

    ScreenImage expose(XImage* image)
    {
        // The usual layout is passed on without copying, with the row length of the image itself.
        if (isBgrx(image))
            return {reinterpret_cast<const std::uint8_t*>(image->data), image->width, image->height,
                    image->bytes_per_line, 4};
        const int pitch = image->width * 4;
        converted.resize(static_cast<size_t>(pitch) * image->height);
        for (int y = 0; y < image->height; ++y) {
            std::uint8_t* out = converted.data() + static_cast<size_t>(y) * pitch;
            for (int x = 0; x < image->width; ++x, out += 4) {
                // XGetPixel takes care of byte order and pixel size, so only the masks matter
                // here. This path is slow, at one call per pixel.
                const unsigned long pixel = XGetPixel(image, x, y);
                out[0] = channel(pixel, image->blue_mask);
                out[1] = channel(pixel, image->green_mask);
                out[2] = channel(pixel, image->red_mask);
                out[3] = 0;
            }
        }
        return {converted.data(), image->width, image->height, pitch, 4};
    }
};

X11Screen::X11Screen() : X11Screen(Options{}) {}

X11Screen::X11Screen(Options options) : state_(std::make_unique<State>())
{
    // The display name is copied below, so the caller's string need not outlive the constructor.
    state_->wantShm = options.sharedMemory;
    if (options.displayName)
        state_->displayName = std::string(options.displayName);
}

// The connection is opened with the first picture: most runs take none, and
// each connection costs the start-up a round of extension queries.
Display* X11Screen::State::open()
{
    if (opened)
        return display;
    // Set before the attempt, so a display that could not be opened is not tried again and later
    // calls return null at once.
    opened = true;
    display = XOpenDisplay(displayName ? displayName->c_str() : nullptr);
    // This tells only that the extension exists. Whether the server can reach our memory, which a
    // remote one cannot, shows when prepareShm attaches.
    if (display && wantShm)
        shmUsable = XShmQueryExtension(display);
    return display;
}

X11Screen::~X11Screen() = default;

bool X11Screen::available() const
{
    // The first call may open the connection; the method can be const because the change happens
    // behind the state pointer.
    return state_->open() != nullptr;
}

bool X11Screen::usedSharedMemory() const
{
    // Describes the last grab and is false before the first one.
    return state_->lastWasShm;
}

std::optional<ScreenImage> X11Screen::capturePrimary()
{
    Display* display = state_->open();
    if (!display)
        return std::nullopt;
    const Size size = primarySize(display, DefaultRootWindow(display), DefaultScreen(display));
    // A size without area would make the image requests fail, so it ends here.
    if (size.width <= 0 || size.height <= 0)
        return std::nullopt;
    XImage* image = state_->grab(size);
    if (!image)
        return std::nullopt;
    return state_->expose(image);
}

}  // namespace zt::platform::linux_impl
