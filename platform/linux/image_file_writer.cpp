/*
 * Encodes the picture completely in memory, as JPEG or BMP, before writeFileReplacing sees a byte,
 * so a failed encoding leaves the target file untouched.
 */
#include "platform/linux/image_file_writer.h"

#include "platform/linux/image_bmp.h"
#include "platform/linux/image_file_output.h"

namespace zt::platform::linux_impl {

bool FileImageWriter::writeJpeg(const ScreenImage& image, int quality, const QString& path, QString* error)
{
    const auto encoded = jpeg_.encode(image, quality, error);
    if (encoded.empty())
        return false;
    // The bytes still lie in the buffer jpeg_ owns, so they must be written before its next
    // encode.
    return writeFileReplacing(path, encoded, error);
}

bool FileImageWriter::writeBmp(const ScreenImage& image, const QString& path, QString* error)
{
    const auto encoded = encodeBmp24(image);
    if (encoded.empty()) {
        if (error)
            *error = QStringLiteral("No image to encode");
        return false;
    }
    return writeFileReplacing(path, encoded, error);
}

}  // namespace zt::platform::linux_impl
