#include "platform/linux/audio_mp3_check.h"

#include <QFile>
#include <memory>
#include <mpg123.h>

namespace zt::platform::linux_impl {

bool isDecodableMp3(const QString& path)
{
    // mpg123_init is a no-op from 1.27 on and safe to repeat before that.
    if (mpg123_init() != MPG123_OK)
        return false;
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> handle(mpg123_new(nullptr, &error), &mpg123_delete);
    if (!handle)
        return false;
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (mpg123_open(handle.get(), QFile::encodeName(path).constData()) != MPG123_OK)
        return false;
    long rate = 0;
    int channels = 0, encoding = 0;
    // Finding the first frame header is not enough: random data has sync words
    // by chance. The frame must decode.
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK)
        return false;
    off_t frameNumber = 0;
    unsigned char* audio = nullptr;
    size_t bytes = 0;
    const int result = mpg123_decode_frame(handle.get(), &frameNumber, &audio, &bytes);
    mpg123_close(handle.get());
    return result == MPG123_OK || result == MPG123_NEW_FORMAT;
}

}  // namespace zt::platform::linux_impl
