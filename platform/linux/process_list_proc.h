#pragma once
// Running processes from /proc: the executable behind /proc/<pid>/exe, or the
// first word of the command line when the link cannot be read.
#include "platform/processes.h"

#include <QString>

namespace zt::platform::linux_impl {

class ProcProcesses : public Processes {
public:
    explicit ProcProcesses(QString procRoot = QStringLiteral("/proc"));
    std::vector<ProcessInfo> list() override;
    // SIGKILL, the closest to an immediate, unconditional end.
    bool terminate(std::int64_t pid) override;

private:
    QString root_;
};

}  // namespace zt::platform::linux_impl
