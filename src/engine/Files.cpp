#include "engine/Files.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Far more than any asset or save; a larger file is damaged.
constexpr std::uintmax_t largestFile = 256 << 20;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }

    const int fd;
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndSync(const fs::path& path, ByteView content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file.fd < 0) {
        return lastError();
    }
    while (!content.empty()) {
        const ssize_t written = ::write(file.fd, content.data(), content.size());
        if (written >= 0) {
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return ::fsync(file.fd) == 0 ? std::error_code{} : lastError();
}

std::error_code replaceFile(const fs::path& path, ByteView content) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) {
        return error;
    }
    const fs::path temporary = path.string() + ".tmp";
    error = writeAndSync(temporary, content);
    if (!error) {
        fs::rename(temporary, path, error);
    }
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    ::fsync(Descriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).fd);
    return {};
}

bool nameIsTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

} // namespace

std::optional<Bytes> readFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largestFile) {
        return std::nullopt;
    }
    Bytes content(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return content;
}

std::string pathBeside(std::string_view name, std::string_view neighbour) {
    return std::string(neighbour.substr(0, neighbour.rfind('/') + 1)).append(name);
}

Assets::Assets(fs::path root, Observer observer)
    : root(std::move(root)), observer(std::move(observer)) {}

void Assets::reportLoaded(std::string_view path) const {
    if (observer) {
        observer(AssetEvent::ImageLoaded, path);
    }
}

void Assets::reportMissing(std::string_view path) {
    if (reported.emplace(path).second) {
        logError("missing or damaged asset: " + std::string(path));
    }
    if (observer) {
        observer(AssetEvent::Missing, path);
    }
}

bool WritableDirectory::write(std::string_view name, ByteView content) const {
    const fs::path path = folder / name;
    const std::error_code error = replaceFile(path, content);
    if (error) {
        logError("could not save " + path.string() + ": " + error.message());
    }
    return !error;
}

bool WritableDirectory::setAside(std::string_view name) const {
    const fs::path path = folder / name;
    if (!nameIsTaken(path)) {
        return true;
    }
    fs::path backup = path.string() + ".bak";
    for (int number = 1; nameIsTaken(backup); ++number) {
        backup = path.string() + ".bak." + std::to_string(number);
    }
    std::error_code error;
    fs::rename(path, backup, error);
    logError(path.string() +
             (error ? " is unusable and can't be set aside, so nothing is saved: " + error.message()
                    : " is unusable; it was set aside as " + backup.string()));
    return !error;
}

} // namespace engine
