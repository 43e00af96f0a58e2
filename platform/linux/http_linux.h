#pragma once
#include "platform/http.h"

#include <chrono>

namespace zt::platform::linux_impl {

// One plain GET over http or https, waited for in a local event loop so the
// windows keep painting. No proxy, no redirects followed (a redirect is a
// failure), and a transfer that stalls for `transferTimeout` fails.
class LinuxHttpClient : public HttpClient {
public:
    explicit LinuxHttpClient(std::chrono::milliseconds transferTimeout = std::chrono::seconds(15));
    // Other schemes are refused: the address may come from a server's answer
    // and must not turn into a read of a local file.
    std::optional<QByteArray> get(const QString& url) override;

private:
    std::chrono::milliseconds transferTimeout_;
};

}  // namespace zt::platform::linux_impl
