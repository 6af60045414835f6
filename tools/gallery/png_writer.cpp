#include "png_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// libpng's errors end the encoding through its jump; the caller says what failed, once.
[[noreturn]] void on_png_error(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) { }

// The whole PNG into the stream, flushed; false when libpng or a write failed.
bool encode(const Image& image, FILE* file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_png_error, on_png_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height(); ++y)
        png_write_row(png, image.pixel_unchecked(0, y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file) == 0 && !std::ferror(file);
}

// Encodes into the stream and closes it; the reason when anything of it failed.
std::optional<std::string> write_and_close(const Image& image, FILE* file)
{
    errno = 0;
    const bool encoded = encode(image, file);
    const int encode_error = errno;
    const bool closed = std::fclose(file) == 0;
    if (encoded && closed)
        return std::nullopt;
    if (!encoded)
        errno = encode_error;
    return errno ? std::strerror(errno) : "the PNG could not be made";
}

mode_t mode_of_new_files()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}

std::optional<std::string> write_png(const Image& image, const std::string& path)
{
    // Through a link the picture goes where the link leads, and the link stays.
    std::error_code error;
    fs::path target = fs::is_symlink(path, error) ? fs::canonical(path, error) : fs::path(path);
    if (target.empty())
        target = path;
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A device or a pipe takes the picture as it comes: there is no file to leave half-written.
    if (exists && !S_ISREG(old.st_mode)) {
        FILE* file = std::fopen(target.c_str(), "wb");
        if (!file)
            return std::strerror(errno);
        return write_and_close(image, file);
    }
    std::string temp = (target.parent_path() / ".gallery-XXXXXX").string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return std::strerror(errno);
    const auto fail = [&](std::string why) {
        ::unlink(temp.c_str());
        return std::optional(std::move(why));
    };
    // The picture gets the mode of the file it replaces, or that of a new file.
    FILE* file = ::fchmod(fd, exists ? old.st_mode & 07777 : mode_of_new_files()) == 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return fail(why);
    }
    if (auto why = write_and_close(image, file))
        return fail(*why);
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return fail(std::strerror(errno));
    return std::nullopt;
}
