#pragma once
// The program's HTTP client: the network module (Qt Network with its proxy
// and Kerberos libraries) is opened at the first request, not at start. A
// module that cannot be opened fails every request, as an unreachable server
// does, and says why on the standard error.
#include "platform/http.h"

#include <QObject>
#include <QString>
#include <memory>

namespace zt::app {

class LazyHttpClient : public platform::HttpClient {
public:
    // `moduleFolders`: where to look for the module, in this order.
    explicit LazyHttpClient(QStringList moduleFolders, platform::HttpLimits limits = platform::HttpLimits());
    ~LazyHttpClient() override;
    void get(const QString& url, Done done) override;

    // The folders of a program at `programFolder`: its own (a build tree),
    // then the library folder of an installation.
    static QStringList moduleFolders(const QString& programFolder);

private:
    platform::HttpClient* client();

    QStringList moduleFolders_;
    platform::HttpLimits limits_;
    std::unique_ptr<platform::HttpClient> client_;
    bool tried_ = false;
    QObject answers_;  // failures answered after this client is gone are dropped
};

}  // namespace zt::app
