#pragma once
// Interface counters from /proc/net/dev (64-bit byte counters) and IPv4
// addresses from getifaddrs, both as seen from the caller's network namespace.
#include "platform/network.h"

#include <QByteArray>
#include <QString>

namespace zt::platform::linux_impl {

struct NetDevCounters {
    QString name;
    std::uint64_t received = 0;
    std::uint64_t sent = 0;
};

// The rows of /proc/net/dev in file order; malformed lines are left out.
std::vector<NetDevCounters> parseProcNetDev(const QByteArray& text);

class ProcNetDevNetwork : public Network {
public:
    explicit ProcNetDevNetwork(QString path = QStringLiteral("/proc/net/dev"));
    std::optional<std::vector<InterfaceRow>> interfaces() override;
    std::optional<std::map<std::uint32_t, QString>> ipv4Addresses() override;

private:
    QString path_;
};

}  // namespace zt::platform::linux_impl
