#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace zt::platform {

struct ProcessInfo {
    std::int64_t pid = 0;
    QString executablePath;  // full path of the executable
};

class Processes {
public:
    virtual ~Processes() = default;
    // Every process whose executable can be read; the others are left out.
    virtual std::vector<ProcessInfo> list() = 0;
    // Ends the process at once, without asking it. Never ends our own process.
    virtual bool terminate(std::int64_t pid) = 0;
};

}  // namespace zt::platform
