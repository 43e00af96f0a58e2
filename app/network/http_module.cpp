// Built into the network module only, never into the program.
#include "app/network/http_module.h"
#include "platform/linux/http_linux.h"

extern "C" __attribute__((visibility("default"))) zt::platform::HttpClient*
zt_http_module_create_client(const zt::platform::HttpLimits* limits)
{
    return new zt::platform::linux_impl::LinuxHttpClient(limits ? *limits : zt::platform::HttpLimits());
}
