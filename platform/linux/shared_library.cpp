/*
 * Opens a library by its soname and looks up symbols in it, keeping the loader's message in error_
 * on failure.
 */
#include "platform/linux/shared_library.h"

#include <dlfcn.h>

namespace zt::platform::linux_impl {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
{
    if (!handle_)
        error_ = QString::fromLocal8Bit(dlerror());
}

void* SharedLibrary::symbol(const char* name)
{
    if (!handle_)
        return nullptr;
    // Drops any older message, so the one read below belongs to this lookup.
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address)
        error_ = QString::fromLocal8Bit(dlerror());
    return address;
}

}  // namespace zt::platform::linux_impl
