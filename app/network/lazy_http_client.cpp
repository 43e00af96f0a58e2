/*
 * Forwards each fetch to an HTTP client that a separately loaded module creates. get asks client
 * for it; the first such call walks the folders in order, and its outcome, good or bad, holds for
 * the life of the object. Without a client, get still answers, with nullopt through the event
 * loop.
 */
#include "app/network/lazy_http_client.h"

#include "app/network/http_module.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <dlfcn.h>

namespace zt::app {

namespace {

constexpr char kModuleName[] = "zentor-timer-http.so";

}  // namespace

LazyHttpClient::LazyHttpClient(QStringList moduleFolders, platform::HttpLimits limits)
    : moduleFolders_(std::move(moduleFolders)), limits_(limits)
{
}

LazyHttpClient::~LazyHttpClient() = default;

QStringList LazyHttpClient::moduleFolders(const QString& programFolder)
{
    // cleanPath folds any ".." in the joined path as text, without looking at the disk.
    return {programFolder, QDir::cleanPath(programFolder + QStringLiteral("/" ZT_MODULE_FOLDER_FROM_PROGRAM))};
}

platform::HttpClient* LazyHttpClient::client()
{
    // After a failed attempt this returns null, so the search and its message are not repeated at
    // each request.
    if (tried_)
        return client_.get();
    tried_ = true;
    QString reason = QStringLiteral("%1 is in none of %2")
                         .arg(QLatin1String(kModuleName), moduleFolders_.join(QStringLiteral(", ")));
    for (const QString& folder : moduleFolders_) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(kModuleName);
        if (!QFileInfo(path).isFile())
            continue;
        // Never closed: the client's code lives in it.
        void* module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // A module file that exists but fails to load ends the search: later folders are not
            // tried, and the loader's message replaces the default reason.
            reason = QString::fromLocal8Bit(::dlerror());
            break;
        }
        auto create = reinterpret_cast<ZtHttpModuleCreate>(::dlsym(module, ZT_HTTP_MODULE_ENTRY));
        if (!create) {
            reason = QString::fromLocal8Bit(::dlerror());
            break;
        }
        client_.reset(create(&limits_));
        return client_.get();
    }
    std::fprintf(stderr, "zentor-timer: the network module cannot be opened: %s\n", qPrintable(reason));
    return nullptr;
}

void LazyHttpClient::get(const QString& url, Done done)
{
    if (platform::HttpClient* c = client()) {
        c->get(url, std::move(done));
        return;
    }
    // Later, from the event loop, as every answer comes.
    QTimer::singleShot(0, &answers_, [done = std::move(done)] { done(std::nullopt); });
}

}  // namespace zt::app
