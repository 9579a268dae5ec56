/*
 * Reads, replaces and sets aside files whose names may hold anything, from a link to a pipe. Reads
 * pass through `openPlainFile`, and the size is held against a limit before memory is taken for
 * the content. A save goes into a temporary file in the same folder, is synced, and is then
 * renamed over the old one; a file that can't be used is instead renamed to a free backup name.
 * Inside, failures travel as `std::error_code`; the outer functions turn them into an empty result
 * or a log line and false. The calls whose outcome matters most to saving go through the table of
 * `systemCalls`.
 */
#include "engine/Files.h"

#include "engine/Log.h"
#include "engine/SystemCalls.h"

#include <fcntl.h>
#include <sys/random.h>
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
// Two digits for each byte, so `randomDigits` draws 8 bytes. `isTemporaryName` accepts exactly
// this many, so a `NameMaker` giving another number would leave files that `removeLeftovers`
// doesn't recognise.
constexpr std::size_t randomDigitCount = 16;

class FileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }

    std::string message(int error) const override {
        switch (static_cast<FileError>(error)) {
        case FileError::NotPlain: return "it is no plain file";
        case FileError::TooLarge: return "it is larger than any such file";
        case FileError::WroteNothing: return "the file system wrote nothing";
        case FileError::NoFreeName: return "every name for a backup is taken";
        }
        return "unknown";
    }
};

// Has to be called straight after the call that failed, before another one can change `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = systemCalls().write(fd, content.data(), content.size());
        if (written > 0) {
            // A write may take only a part: if 100 of 190 bytes went out, the next round offers
            // the other 90.
            content = content.subspan(static_cast<std::size_t>(written));
        } else if (written == 0) {
            // Some file systems answer so when they are full; asking again would never end.
            return FileError::WroteNothing;
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    return {};
}

std::string temporaryName(std::string_view name, std::string_view digits) {
    return std::string(temporaryPrefix)
        .append(name)
        .append(".")
        .append(digits)
        .append(temporarySuffix);
}

/// A new file that nothing else can have opened: created here and now, never through a link.
/// Its name goes to `temporary`.
Descriptor createTemporary(int folder, std::string_view name,
                           const WritableDirectory::NameMaker& digits, std::string& temporary) {
    // Only a name already taken is worth another try. After the eighth, `errno` is still EEXIST,
    // which the caller reads through `lastError`.
    constexpr int attempts = 8;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        temporary = temporaryName(name, digits());
        Descriptor file(::openat(folder, temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                                 0644));
        if (file.isOpen() || errno != EEXIST) {
            return file;
        }
    }
    return {};
}

/// The folder, open so that it can be synced; a folder that can be written but not read still
/// takes saves, only without that sync.
Descriptor openFolder(const fs::path& path, bool& syncs) {
    Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    syncs = folder.isOpen();
    if (!syncs) {
        // O_PATH needs no read permission and is enough for the calls that work relative to a
        // folder, but `fsync` refuses such a descriptor, hence `syncs`.
        folder = Descriptor(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    return folder;
}

std::error_code replaceFile(const fs::path& folderPath, std::string_view name, ByteView content,
                            const WritableDirectory::NameMaker& digits) {
    std::error_code error;
    fs::create_directories(folderPath, error);
    if (error) {
        return error;
    }
    bool syncs = false;
    // All later steps go through this one descriptor, so they stay in the same folder even if its
    // path is renamed meanwhile.
    const Descriptor folder = openFolder(folderPath, syncs);
    if (!folder.isOpen()) {
        return lastError();
    }
    std::string temporary;
    const Descriptor file = createTemporary(folder.get(), name, digits, temporary);
    if (!file.isOpen()) {
        return lastError();
    }
    error = writeAll(file.get(), content);
    // The content must reach the disk before the rename; otherwise a crash could leave the new
    // name on a file that is empty or cut short.
    if (!error && systemCalls().fsync(file.get()) != 0) {
        error = lastError();
    }
    // The rename replaces the name itself, so a link standing there is replaced and its target
    // stays untouched.
    if (!error && systemCalls().renameat(folder.get(), temporary.c_str(), folder.get(),
                                         std::string(name).c_str()) != 0) {
        error = lastError();
    }
    // Up to here the old file is as it was, so only the temporary one has to go. `error` was
    // filled before `unlinkat` can change `errno`.
    if (error) {
        ::unlinkat(folder.get(), temporary.c_str(), 0);
        return error;
    }
    // Puts the rename itself on disk. Its result doesn't count as a failed save, since the new
    // content already stands under the name.
    if (syncs) {
        systemCalls().fsync(folder.get());
    }
    return {};
}

/// Whether something stands at `path`. An error when the look can't tell: that is no free name.
std::error_code lookUp(const fs::path& path, bool& taken) {
    struct stat status {};
    // `lstat` looks at the link and not its target, so a link that leads nowhere still counts as
    // taken.
    taken = systemCalls().lstat(path.c_str(), &status) == 0;
    return taken || errno == ENOENT ? std::error_code{} : lastError();
}

/// Never replaces what stands at `to`.
std::error_code renameToFree(const fs::path& from, const fs::path& to) {
    if (systemCalls().renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) ==
        0) {
        return {};
    }
    // These two say that the call or its flag isn't supported. Any other error is final here,
    // among them EEXIST, on which `setAside` tries the next number.
    if (errno != EINVAL && errno != ENOSYS) {
        return lastError();
    }
    // A file system that can't promise it, such as a network one: look first. Only a program
    // that ignores the folder's lock could take the name in between.
    bool taken = false;
    if (const std::error_code error = lookUp(to, taken); error || taken) {
        // The same error as `renameat2` gives for a taken name, so the caller need not know which
        // way was gone.
        return taken ? std::make_error_code(std::errc::file_exists) : error;
    }
    return systemCalls().renameat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str()) == 0
               ? std::error_code{}
               : lastError();
}

// Number 0 gives "save.bak" for "save", and number 1 gives "save.bak.1".
fs::path backupName(const fs::path& path, int number) {
    return path.string() + ".bak" + (number == 0 ? "" : "." + std::to_string(number));
}

} // namespace

SystemCalls& systemCalls() {
    // Handed out by reference and not const, so an entry can be exchanged for the whole program.
    static SystemCalls calls{::write, ::fsync, ::renameat, ::renameat2, ::lstat};
    return calls;
}

const std::error_category& fileCategory() {
    // Error categories are compared by address, so there must be only this one object.
    static const FileCategory category;
    return category;
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        // With 5 held here and 7 in `other`, `fd` becomes 7, `other` is left with -1, and `old`
        // closes 5 at the end of the block.
        Descriptor old(std::exchange(fd, std::exchange(other.fd, -1)));
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (fd >= 0) {
        ::close(fd);
    }
}

Descriptor openPlainFile(const fs::path& path, int flags, std::error_code& error,
                         std::uintmax_t* size) {
    // Opening a device can do things, and opening a pipe waits for a writer unless O_NONBLOCK;
    // the second look catches what was put in the file's place meanwhile.
    struct stat status {};
    const bool follows = (flags & O_NOFOLLOW) == 0;
    // Looks the way the open will: with O_NOFOLLOW a link is seen as a link, and so refused as no
    // plain file.
    const int looked = follows ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
    if (looked == 0 && !S_ISREG(status.st_mode)) {
        error = FileError::NotPlain;
        return {};
    }
    // A missing file is let through only when O_CREAT will make it.
    if (looked != 0 && (errno != ENOENT || (flags & O_CREAT) == 0)) {
        error = lastError();
        return {};
    }
    Descriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644));
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0) {
        error = lastError();
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        error = FileError::NotPlain;
        return {};
    }
    if (size != nullptr) {
        *size = static_cast<std::uintmax_t>(status.st_size);
    }
    error.clear();
    return file;
}

std::optional<ReadableFile> ReadableFile::open(const fs::path& path, std::uintmax_t limit,
                                               std::error_code& error) {
    std::uintmax_t size = 0;
    Descriptor file = openPlainFile(path, O_RDONLY, error, &size);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    // A file of exactly `limit` bytes still passes.
    if (size > limit) {
        error = FileError::TooLarge;
        return std::nullopt;
    }
    return ReadableFile(std::move(file), static_cast<std::size_t>(size));
}

bool ReadableFile::read(std::span<std::uint8_t> into) {
    while (!into.empty()) {
        const ssize_t got = ::read(file.get(), into.data(), into.size());
        if (got > 0) {
            into = into.subspan(static_cast<std::size_t>(got));
            position += static_cast<std::size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::optional<Bytes> ReadableFile::readRest() {
    // If the file grew after it was opened, `read` can move `position` beyond `bytes`; without the
    // `min` the unsigned difference would wrap to a huge size.
    Bytes content(bytes - std::min(position, bytes));
    return read(content) ? std::optional(std::move(content)) : std::nullopt;
}

std::optional<Bytes> readFile(const fs::path& path, std::uintmax_t limit) {
    std::error_code ignored;
    std::optional<ReadableFile> file = ReadableFile::open(path, limit, ignored);
    return file ? file->readRest() : std::nullopt;
}

std::string pathBeside(std::string_view name, std::string_view neighbour) {
    // For the neighbour "a/b.txt" this keeps "a/". Without a slash `rfind` gives `npos`, and
    // adding 1 wraps it to 0, so no folder is put before the name.
    return std::string(neighbour.substr(0, neighbour.rfind('/') + 1)).append(name);
}

bool staysInside(std::string_view relativePath) {
    const fs::path path(relativePath);
    // Whole parts are compared, so "a..b" passes while "a/../b" is refused. An absolute path can't
    // be allowed because `root / path` would drop the root.
    return !relativePath.empty() && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& part) { return part == ".."; });
}

Assets::Assets(fs::path root, Observer observer)
    : root(std::move(root)), observer(std::move(observer)) {}

std::optional<ReadableFile> Assets::open(std::string_view path, std::uintmax_t limit) const {
    std::error_code ignored;
    return ReadableFile::open(root / path, limit, ignored);
}

std::optional<Bytes> Assets::read(std::string_view path, std::uintmax_t limit) const {
    return readFile(root / path, limit);
}

void Assets::reportLoaded(std::string_view path) const {
    if (observer) {
        observer(AssetEvent::ImageLoaded, path);
    }
}

void Assets::reportMissing(std::string_view path) {
    // `emplace` tells whether the path is new, which limits the log to one line for each; the
    // observer hears of every report.
    if (reported.emplace(path).second) {
        logError("missing or damaged asset: " + std::string(path));
    }
    if (observer) {
        observer(AssetEvent::Missing, path);
    }
}

std::string WritableDirectory::randomDigits() {
    std::array<std::uint8_t, randomDigitCount / 2> bytes{};
    // GRND_NONBLOCK makes the call fail rather than wait while the system's source isn't ready.
    // That, or too few bytes, leads to `random_device`.
    if (::getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK) != std::ssize(bytes)) {
        std::random_device device;
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(device()); });
    }
    std::string digits;
    for (const std::uint8_t byte : bytes) {
        constexpr std::string_view hex = "0123456789abcdef";
        // The high half comes first: 0xA7 gives "a7".
        digits += hex[byte >> 4];
        digits += hex[byte & 0xF];
    }
    return digits;
}

bool WritableDirectory::write(std::string_view name, ByteView content) const {
    if (!isWritable()) {
        return false;
    }
    const std::error_code error = replaceFile(folder, name, content, digits);
    if (error) {
        logError("could not save " + (folder / name).string() + ": " + error.message());
    }
    return !error;
}

bool WritableDirectory::setAside(std::string_view name) const {
    if (!isWritable()) {
        return false;
    }
    const fs::path path = folder / name;
    bool taken = false;
    std::error_code error = lookUp(path, taken);
    // Nothing stands at the name, so it is already free, and nothing is logged.
    if (!error && !taken) {
        return true;
    }
    fs::path backup;
    // A taken name clears `error` and goes on to the next number; any other error ends the loop
    // and is kept for the log. Numbers 0 to 99 make 100 tries at most.
    for (int number = 0; !error; ++number) {
        if (number > largestBackupNumber) {
            error = FileError::NoFreeName;
            break;
        }
        backup = backupName(path, number);
        error = renameToFree(path, backup);
        if (!error) {
            break;
        }
        if (error == std::errc::file_exists) {
            error.clear();
        }
    }
    logError(path.string() +
             (error ? " is unusable and can't be set aside, so nothing is saved: " + error.message()
                    : " is unusable; it was set aside as " + backup.string()));
    return !error;
}

void WritableDirectory::removeLeftovers(std::string_view name) const {
    std::error_code error;
    // A folder that can't be opened or read on sets `error`, which ends the loop without a word.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Judged by what stands there, not by what a link leads to: a link is removed too.
        std::error_code ignored;
        if (isTemporaryName(entry->path().filename().string(), name) &&
            entry->symlink_status(ignored).type() != fs::file_type::directory) {
            ::unlink(entry->path().c_str());
        }
    }
}

bool WritableDirectory::isTemporaryName(std::string_view file, std::string_view name) {
    const std::string start = std::string(temporaryPrefix).append(name).append(".");
    if (!file.starts_with(start) || !file.ends_with(temporarySuffix)) {
        return false;
    }
    // In ".zup.save.tmp" the start and the ending share a dot, so the length wraps below zero and
    // `substr` gives the remaining "tmp", which the count of digits then refuses.
    const std::string_view digits =
        file.substr(start.size(), file.size() - start.size() - temporarySuffix.size());
    // The exact count also keeps names apart: for "a", a temporary file of "a.b" leaves "b." and
    // 16 digits, which is 18 characters.
    return digits.size() == randomDigitCount &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace engine
