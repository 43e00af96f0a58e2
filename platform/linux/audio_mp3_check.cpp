#include "platform/linux/audio_mp3_check.h"

#include <QFile>
#include <memory>
#include "platform/linux/lazy_libraries.h"

namespace zt::platform::linux_impl {

bool isDecodableMp3(const QString& path)
{
    const Mpg123Api* api = mpg123Api();
    if (!api)
        return false;
    // mpg123_init is a no-op from 1.27 on and safe to repeat before that.
    if (api->mpg123_init() != MPG123_OK)
        return false;
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(Mpg123Api::mpg123_delete)> handle(api->mpg123_new(nullptr, &error),
                                                                         api->mpg123_delete);
    if (!handle)
        return false;
    api->mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (api->mpg123_open(handle.get(), QFile::encodeName(path).constData()) != MPG123_OK)
        return false;
    long rate = 0;
    int channels = 0, encoding = 0;
    // Finding the first frame header is not enough: random data has sync words
    // by chance. The frame must decode.
    if (api->mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK)
        return false;
    off_t frameNumber = 0;
    unsigned char* audio = nullptr;
    size_t bytes = 0;
    const int result = api->mpg123_decode_frame(handle.get(), &frameNumber, &audio, &bytes);
    api->mpg123_close(handle.get());
    return result == MPG123_OK || result == MPG123_NEW_FORMAT;
}

}  // namespace zt::platform::linux_impl
