#pragma once
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zt::platform {

struct InterfaceRow {
    std::uint32_t index = 0;  // the system's interface index
    QString description;      // shown to the user (the interface name on Linux)
    std::uint64_t inOctets = 0;
    std::uint64_t outOctets = 0;
};

class Network {
public:
    virtual ~Network() = default;
    // The interface table in the system's order; nullopt when it cannot be read.
    virtual std::optional<std::vector<InterfaceRow>> interfaces() = 0;
    // First IPv4 address ("a.b.c.d") per interface index; nullopt when unreadable.
    virtual std::optional<std::map<std::uint32_t, QString>> ipv4Addresses() = 0;
};

}  // namespace zt::platform
