#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace zt::platform {

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // One GET without following redirects; the body on a 2xx answer, else nullopt.
    virtual std::optional<QByteArray> get(const QString& url) = 0;
};

}  // namespace zt::platform
