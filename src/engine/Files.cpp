#include "engine/Files.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <random>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Saves go through ".zup.NAME.<16 hex digits>.tmp", a name that no other program's files have.
constexpr std::string_view temporaryPrefix = ".zup.";
constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::size_t randomDigitCount = 16;

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const fs::path& path, int flags)
        : fd(::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY)) {}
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

std::error_code writeAll(int fd, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written >= 0) {
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return {};
}

/// A new file that nothing else can have opened: created here and now, never through a link.
std::pair<std::string, int> createTemporary(int folder, std::string_view name,
                                            const WritableDirectory::NameMaker& digits) {
    constexpr int attempts = 8;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::string temporary = std::string(temporaryPrefix)
                                    .append(name)
                                    .append(".")
                                    .append(digits())
                                    .append(temporarySuffix);
        const int fd =
            ::openat(folder, temporary.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return {std::move(temporary), fd};
        }
    }
    return {{}, -1};
}

std::error_code replaceFile(const fs::path& folderPath, std::string_view name, ByteView content,
                            const WritableDirectory::NameMaker& digits) {
    std::error_code error;
    fs::create_directories(folderPath, error);
    if (error) {
        return error;
    }
    // A folder that can be written but not read still takes saves; only its sync is lost.
    const Descriptor folder(folderPath, O_PATH | O_DIRECTORY);
    if (folder.fd < 0) {
        return lastError();
    }
    const auto [temporary, fd] = createTemporary(folder.fd, name, digits);
    if (fd < 0) {
        return lastError();
    }
    {
        const Descriptor file(fd);
        error = writeAll(file.fd, content);
        if (!error && ::fsync(file.fd) != 0) {
            error = lastError();
        }
    }
    if (!error &&
        ::renameat(folder.fd, temporary.c_str(), folder.fd, std::string(name).c_str()) != 0) {
        error = lastError();
    }
    if (error) {
        ::unlinkat(folder.fd, temporary.c_str(), 0);
        return error;
    }
    const Descriptor readable(folderPath, O_RDONLY | O_DIRECTORY);
    if (readable.fd >= 0) {
        ::fsync(readable.fd);
    }
    return {};
}

bool nameIsTaken(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

/// Never replaces what stands at `to`.
std::error_code renameToFree(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return lastError();
    }
    // A file system that can't promise it, such as a network one: look first. Only a program
    // that ignores the folder's lock could take the name in between.
    if (nameIsTaken(to)) {
        return std::make_error_code(std::errc::file_exists);
    }
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

} // namespace

std::optional<Bytes> readFile(const fs::path& path, std::uintmax_t limit) {
    // Only a plain file is opened: opening a device can do things. Without O_NONBLOCK, a pipe
    // put in its place meanwhile would make the open wait for a writer.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > std::min(limit, largestFile)) {
        return std::nullopt;
    }
    Bytes content(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t got = ::read(file.fd, content.data() + filled, content.size() - filled);
        if (got > 0) {
            filled += static_cast<std::size_t>(got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
    content.resize(filled);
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

std::string WritableDirectory::randomDigits() {
    std::array<std::uint8_t, randomDigitCount / 2> bytes{};
    if (::getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK) != std::ssize(bytes)) {
        std::random_device device;
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(device()); });
    }
    std::string digits;
    for (const std::uint8_t byte : bytes) {
        constexpr std::string_view hex = "0123456789abcdef";
        digits += hex[byte >> 4];
        digits += hex[byte & 0xF];
    }
    return digits;
}

bool WritableDirectory::write(std::string_view name, ByteView content) const {
    const std::error_code error = replaceFile(folder, name, content, digits);
    if (error) {
        logError("could not save " + (folder / name).string() + ": " + error.message());
    }
    return !error;
}

bool WritableDirectory::setAside(std::string_view name) const {
    const fs::path path = folder / name;
    if (!nameIsTaken(path)) {
        return true;
    }
    fs::path backup = path.string() + ".bak";
    std::error_code error;
    for (int number = 1;; ++number) {
        error = renameToFree(path, backup);
        if (error != std::errc::file_exists) {
            break;
        }
        backup = path.string() + ".bak." + std::to_string(number);
    }
    logError(path.string() +
             (error ? " is unusable and can't be set aside, so nothing is saved: " + error.message()
                    : " is unusable; it was set aside as " + backup.string()));
    return !error;
}

void WritableDirectory::removeLeftovers() const {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (isTemporaryName(entry->path().filename().string()) && !entry->is_directory(ignored)) {
            ::unlink(entry->path().c_str());
        }
    }
}

bool WritableDirectory::isTemporaryName(std::string_view name) {
    if (!name.starts_with(temporaryPrefix) || !name.ends_with(temporarySuffix)) {
        return false;
    }
    name.remove_suffix(temporarySuffix.size());
    const std::size_t dot = name.rfind('.');
    const std::string_view digits = name.substr(dot + 1);
    return dot != std::string_view::npos && dot > temporaryPrefix.size() &&
           digits.size() == randomDigitCount &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace engine
