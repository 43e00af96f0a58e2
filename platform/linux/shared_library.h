#pragma once
#include <QString>

namespace zt::platform::linux_impl {

// A system library opened when a feature first needs it instead of at program
// start: the audio and JPEG stacks pull in dozens of shared objects that a
// session which never plays a sound or takes a screenshot should not pay for.
// The library stays loaded until the process ends.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    // Null, with the reason kept for error(), when the symbol is missing.
    void* symbol(const char* name);
    // Why the library or its last missing symbol could not be had.
    const QString& error() const { return error_; }

    // Resolves `name` into `target`; false leaves it null.
    template <typename Function>
    bool resolve(Function& target, const char* name)
    {
        target = reinterpret_cast<Function>(symbol(name));
        return target != nullptr;
    }

private:
    void* handle_ = nullptr;
    QString error_;
};

}  // namespace zt::platform::linux_impl
