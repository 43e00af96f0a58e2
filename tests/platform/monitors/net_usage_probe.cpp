// A small program the network test runs inside a network namespace:
//   net_usage_probe measure               answers commands on stdin with the network monitor
//   net_usage_probe send ADDR PORT BYTES RATE   sends BYTES over UDP at RATE bytes/s
// Commands of `measure`: "list" -> adapter descriptions joined by ","; "start";
// "met ITEM d|u|t b|a KBPS SECONDS" -> "1" or "0"; "bytes ITEM d|u|t" -> the count.
#include "engine/monitors/adapter_table.h"
#include "platform/linux/network_proc.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using zt::task::NetCompare;
using zt::task::NetDirection;

// Only "u" and "t" are matched; every other string, an empty one included, means Download.
NetDirection direction(const std::string& d)
{
    return d == "u" ? NetDirection::Upload : d == "t" ? NetDirection::Total : NetDirection::Download;
}

int measure()
{
    zt::platform::linux_impl::ProcNetDevNetwork network;
    zt::engine::AdapterTable table(network);
    std::string line;
    while (std::getline(std::cin, line)) {
        // Each line gets its own stream, so words left over from one command cannot be read as
        // part of the next. The loop ends at end of input, when the test closes the write channel.
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "list") {
            table.refresh();
            // The test waits for each reply before it writes the next command. Standard output is
            // a pipe there, so without the flush of std::endl the reply could stay in the buffer.
            std::cout << table.descriptions().join(QLatin1Char(',')).toStdString() << std::endl;
        } else if (command == "start") {
            table.startWindow();
            std::cout << "ok" << std::endl;
        } else if (command == "met") {
            int item = 0;
            std::string dir, cmp;
            std::uint64_t rate = 0;
            std::int64_t seconds = 0;
            in >> item >> dir >> cmp >> rate >> seconds;
            // Only "a" selects Above; anything else, a missing word included, counts as Below.
            const zt::engine::NetUsageSettings settings{item, direction(dir),
                                                        cmp == "a" ? NetCompare::Above : NetCompare::Below, rate};
            std::cout << (table.usageMet(settings, seconds) ? "1" : "0") << std::endl;
        } else if (command == "bytes") {
            int item = 0;
            std::string dir;
            in >> item >> dir;
            table.refresh();
            std::cout << zt::engine::measuredNetBytes(table.records(), item, direction(dir)) << std::endl;
        } else {
            std::cout << "?" << std::endl;
        }
    }
    return 0;
}

// The return value becomes the exit code: 2 for no socket or a bad address, 3 for a failed send, 0
// when all bytes went out. The rate must be positive because it is a divisor below.
int send(const char* address, int port, long long bytes, long long rate)
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(std::uint16_t(port));
    // inet_pton returns 1 only for a valid dotted IPv4 address; host names are not resolved.
    if (fd < 0 || inet_pton(AF_INET, address, &to.sin_addr) != 1)
        return 2;
    char payload[1000];
    std::memset(payload, 'z', sizeof payload);
    const auto start = std::chrono::steady_clock::now();
    long long sent = 0;
    while (sent < bytes) {
        // The last datagram may be shorter: 2500 bytes go out as 1000, 1000 and 500.
        const auto chunk = std::min<long long>(sizeof payload, bytes - sent);
        if (sendto(fd, payload, size_t(chunk), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0)
            return 3;
        sent += chunk;
        // Paced: never ahead of the rate.
        const auto due = start + std::chrono::microseconds(sent * 1'000'000 / rate);
        // The due time is counted from the start and not from the previous send, so oversleeping
        // once does not slow the whole transfer. At 2,000,000 bytes/s the first 1000 bytes are due
        // after 500 microseconds and 1,000,000 bytes after half a second.
        std::this_thread::sleep_until(due);
    }
    close(fd);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "measure") == 0)
        return measure();
    // atoll returns 0 for text that is not a number, so the lower bound of 1 keeps the rate usable
    // as a divisor.
    if (argc == 6 && std::strcmp(argv[1], "send") == 0)
        return send(argv[2], std::atoi(argv[3]), std::atoll(argv[4]), std::max(1LL, std::atoll(argv[5])));
    std::fprintf(stderr, "usage: net_usage_probe measure | send ADDR PORT BYTES RATE\n");
    return 1;
}
