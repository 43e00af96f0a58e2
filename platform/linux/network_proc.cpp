#include "platform/linux/network_proc.h"

#include "platform/linux/process_fs.h"

#include <QList>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace zt::platform::linux_impl {

std::vector<NetDevCounters> parseProcNetDev(const QByteArray& text)
{
    std::vector<NetDevCounters> rows;
    for (const QByteArray& line : text.split('\n')) {
        // "name: rx_bytes rx_packets ... (8 receive fields) tx_bytes ..."; a
        // large counter may touch the colon, so split there first.
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        const QList<QByteArray> fields = line.mid(colon + 1).simplified().split(' ');
        if (name.isEmpty() || fields.size() < 16)
            continue;
        bool okIn = false, okOut = false;
        NetDevCounters row;
        row.name = QString::fromUtf8(name);
        row.received = fields.at(0).toULongLong(&okIn);
        row.sent = fields.at(8).toULongLong(&okOut);
        if (okIn && okOut)
            rows.push_back(row);
    }
    return rows;
}

ProcNetDevNetwork::ProcNetDevNetwork(QString path)
    : path_(std::move(path))
{
}

std::optional<std::vector<InterfaceRow>> ProcNetDevNetwork::interfaces()
{
    const auto text = readProcFile(path_);
    if (!text)
        return std::nullopt;
    std::vector<InterfaceRow> rows;
    for (const auto& counters : parseProcNetDev(*text)) {
        // An interface that vanished since the file was read has no index.
        const unsigned index = if_nametoindex(counters.name.toLocal8Bit().constData());
        if (index == 0)
            continue;
        rows.push_back(InterfaceRow{index, counters.name, counters.received, counters.sent});
    }
    return rows;
}

std::optional<std::map<std::uint32_t, QString>> ProcNetDevNetwork::ipv4Addresses()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return std::nullopt;
    // The lowest address of each interface, so the choice does not depend on
    // the order the kernel reports them in.
    std::map<std::uint32_t, std::uint32_t> lowest;  // index -> address in host order
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !a->ifa_name)
            continue;
        // Addresses with a label ("eth0:1") belong to the interface before the colon.
        QByteArray name(a->ifa_name);
        if (const qsizetype colon = name.indexOf(':'); colon >= 0)
            name.truncate(colon);
        const unsigned index = if_nametoindex(name.constData());
        if (index == 0)
            continue;
        const std::uint32_t address = ntohl(reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr.s_addr);
        const auto [it, inserted] = lowest.emplace(index, address);
        if (!inserted && address < it->second)
            it->second = address;
    }
    freeifaddrs(list);
    std::map<std::uint32_t, QString> result;
    for (const auto& [index, address] : lowest)
        result[index] = QStringLiteral("%1.%2.%3.%4")
                            .arg(address >> 24)
                            .arg((address >> 16) & 0xff)
                            .arg((address >> 8) & 0xff)
                            .arg(address & 0xff);
    return result;
}

}  // namespace zt::platform::linux_impl
