#pragma once
// The entry point of the network module: the HTTP client lives in a module of
// its own, loaded the first time the program fetches something, so that a
// start pays neither for Qt Network nor for the proxy and Kerberos libraries
// it brings.
#include "platform/http.h"

// The module's one symbol: a new client with these limits, owned by the caller.
#define ZT_HTTP_MODULE_ENTRY "zt_http_module_create_client"
extern "C" {
using ZtHttpModuleCreate = zt::platform::HttpClient* (*)(const zt::platform::HttpLimits* limits);
}
