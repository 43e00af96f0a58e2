#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>

namespace zt::platform {

// What one request may cost. A server that sends too much, or sends slowly
// enough to hold the program for minutes, is treated like one that fails.
struct HttpLimits {
    // Counted while the body arrives: the transfer ends as soon as it is passed.
    qint64 maxBodyBytes = 64 * 1024;
    // From the request to the last byte, however steadily the bytes come.
    std::chrono::milliseconds deadline = std::chrono::seconds(30);
    // No byte for this long ends the transfer too.
    std::chrono::milliseconds stall = std::chrono::seconds(15);
};

class HttpClient {
public:
    // The body of a 2xx answer, or nullopt for every failure.
    using Done = std::function<void(std::optional<QByteArray> body)>;

    virtual ~HttpClient() = default;
    // One GET without following redirects. `done` runs exactly once, later,
    // from the event loop (never inside get), so no caller waits in a nested
    // loop. A client destroyed first drops its requests without calling back.
    virtual void get(const QString& url, Done done) = 0;
};

}  // namespace zt::platform
