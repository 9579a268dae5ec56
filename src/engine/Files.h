#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The most that is read of each kind of file, well above the largest that the game ships (a
/// picture of 0.4 MB, a tune of 0.9 MB, a font of 4.7 MB, a table of 9 KB, a level of 552 bytes
/// and a save of 190 bytes): a larger file is damaged, and costs nothing to find so.
namespace limit {
inline constexpr std::uintmax_t picture = 8 << 20;
inline constexpr std::uintmax_t sound = 8 << 20;
inline constexpr std::uintmax_t font = 32 << 20;
inline constexpr std::uintmax_t table = 1 << 20;
inline constexpr std::uintmax_t level = 64 << 10;
inline constexpr std::uintmax_t save = 4 << 10;
} // namespace limit

/// Why a file was refused, beside the system's own reasons.
enum class FileError { NotPlain = 1, TooLarge, WroteNothing, NoFreeName };

const std::error_category& fileCategory();

inline std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), fileCategory()};
}

/// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }

private:
    int fd = -1;
};

/// Opens only a plain file. What stands at the name is looked at before it is opened, so that a
/// device is never opened and a pipe never waited on, and looked at again once open. `flags` may
/// add O_NOFOLLOW, which refuses a link, and O_CREAT, which makes a missing file. The size of
/// what was opened goes to `size` where one is given.
Descriptor openPlainFile(const std::filesystem::path& path, int flags, std::error_code& error,
                         std::uintmax_t* size = nullptr);

/// A plain file open for reading, in pieces or whole. Nothing in it waits.
class ReadableFile {
public:
    /// Nothing, and why in `error`, when `path` is no plain file, can't be opened, or is larger
    /// than `limit`.
    static std::optional<ReadableFile> open(const std::filesystem::path& path, std::uintmax_t limit,
                                            std::error_code& error);

    /// The size that the file had when it was opened.
    std::size_t size() const { return bytes; }

    /// Fills `into` with the next bytes. False when the file ends before, or can't be read.
    bool read(std::span<std::uint8_t> into);

    /// The rest of the file, as long as its size says; nothing when it is shorter.
    std::optional<Bytes> readRest();

private:
    ReadableFile(Descriptor file, std::size_t bytes) : file(std::move(file)), bytes(bytes) {}

    Descriptor file;
    std::size_t bytes;
    std::size_t position = 0;
};

/// The whole of a plain file, or nothing when it can't be read, is no plain file, or is larger
/// than `limit`.
std::optional<Bytes> readFile(const std::filesystem::path& path, std::uintmax_t limit);

/// The path of `name` in the folder of the file `neighbour`.
std::string pathBeside(std::string_view name, std::string_view neighbour);

/// Whether an asset's relative path stays inside the asset folder: not absolute, no "..".
bool staysInside(std::string_view relativePath);

enum class AssetEvent { ImageLoaded, Missing };

/// The application's read-only files, addressed by paths relative to one root. Every asset is
/// read through `open` or `read`, with the limit of its kind.
class Assets {
public:
    using Observer = std::function<void(AssetEvent, std::string_view path)>;

    Assets(std::filesystem::path root, Observer observer);

    std::filesystem::path fullPath(std::string_view path) const { return root / path; }

    /// Report nothing: only the caller knows whether what was read is of any use.
    std::optional<ReadableFile> open(std::string_view path, std::uintmax_t limit) const;
    std::optional<Bytes> read(std::string_view path, std::uintmax_t limit) const;

    void reportLoaded(std::string_view path) const;

    /// For an asset that is absent or damaged. Each path is logged once.
    void reportMissing(std::string_view path);

private:
    std::filesystem::path root;
    Observer observer;
    std::set<std::string, std::less<>> reported;
};

/// The folder that holds what the player has earned. Anything may stand at any name in it, a
/// link, a pipe or a folder: nothing outside it is ever written, and nothing waits.
class WritableDirectory {
public:
    /// Gives the unguessable part of a temporary file's name: 16 hex digits.
    using NameMaker = std::function<std::string()>;

    /// Whether saves are made at all. A folder that can't be written is said so once, by whoever
    /// found it out, and is then left alone.
    enum class Access { ReadWrite, ReadOnly };

    /// The most names tried when setting a file aside: NAME.bak, NAME.bak.1 up to this number.
    static constexpr int largestBackupNumber = 99;

    /// 16 hex digits from the system's random source.
    static std::string randomDigits();

    explicit WritableDirectory(std::filesystem::path folder, Access access = Access::ReadWrite,
                               NameMaker digits = randomDigits)
        : folder(std::move(folder)), access(access), digits(std::move(digits)) {}

    std::optional<Bytes> read(std::string_view name, std::uintmax_t limit) const {
        return readFile(folder / name, limit);
    }

    bool isWritable() const { return access == Access::ReadWrite; }

    /// Replaces a file in one step, through a new file of an unguessable name: after a crash or a
    /// failure it is either wholly old or wholly new. A failure is logged. In a folder that can't
    /// be written nothing happens, and nothing is said.
    bool write(std::string_view name, ByteView content) const;

    /// Renames a file that can't be used to the first free one of NAME.bak, NAME.bak.1, ...
    /// True when nothing of that name is left, so that writing it destroys nothing.
    bool setAside(std::string_view name) const;

    /// Removes what saves of `name` that were cut short left behind. Only for the folder's one
    /// writer, once it holds the folder.
    void removeLeftovers(std::string_view name) const;

    /// Whether `file` is a name that saves of `name` write through.
    static bool isTemporaryName(std::string_view file, std::string_view name);

private:
    std::filesystem::path folder;
    Access access;
    NameMaker digits;
};

} // namespace engine

template <> struct std::is_error_code_enum<engine::FileError> : std::true_type {};
