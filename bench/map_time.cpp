// Starts a program and prints the milliseconds from its start until the
// NTH top-level window of the given class is mapped (counting only those with
// the given title, or all of the class when it is empty), then the program's
// process id. The
// program is left running; this waits for its end. Events, not polling: a poller would take the CPU
// the measured program needs.
// Usage: map-time CLASS TITLE NTH PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

std::string property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1024), nullptr), &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: map-time CLASS TITLE NTH PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string wantedClass = argv[1], title = argv[2];
    int remaining = std::atoi(argv[3]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = atom(c, "_NET_WM_NAME"), utf8 = atom(c, "UTF8_STRING");
    xcb_flush(c);

    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t w = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
        std::free(event);
        if (!mapped)
            continue;
        const double at = now();
        // WM_CLASS is "instance\0class\0"; the instance is the program's name.
        const std::string cls = property(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
        if (cls.substr(0, cls.find('\0')) != wantedClass)
            continue;
        const std::string name = property(c, w, netName, utf8);
        if ((!title.empty() && name != title) || --remaining > 0)
            continue;
        std::printf("%.1f %d\n", at - start, int(pid));
        std::fflush(stdout);
        // Stays the program's parent, so that it is reaped when it is ended.
        xcb_disconnect(c);
        waitpid(pid, nullptr, 0);
        return 0;
    }
    return 1;
}
