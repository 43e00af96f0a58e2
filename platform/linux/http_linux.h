#pragma once
#include "platform/http.h"

#include <memory>

class QNetworkAccessManager;

namespace zt::platform::linux_impl {

// One plain GET over http or https. No proxy, no redirects followed (a
// redirect is a failure), no compressed transfer (the cap counts what the
// server sends, not what a small compressed body would inflate to), and the
// limits of `HttpLimits`.
class LinuxHttpClient : public HttpClient {
public:
    explicit LinuxHttpClient(HttpLimits limits = HttpLimits());
    ~LinuxHttpClient() override;
    // Other schemes are refused: the address may come from a server's answer
    // and must not turn into a read of a local file.
    void get(const QString& url, Done done) override;

private:
    HttpLimits limits_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace zt::platform::linux_impl
