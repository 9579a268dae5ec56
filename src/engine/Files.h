#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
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

/// Far more than any asset or save; a larger file is damaged.
inline constexpr std::uintmax_t largestFile = 256 << 20;

/// The whole of a regular file, or nothing when it can't be read, is no regular file, or is
/// larger than `limit`. Never waits on a pipe or a device.
std::optional<Bytes> readFile(const std::filesystem::path& path,
                              std::uintmax_t limit = largestFile);

/// The path of `name` in the folder of the file `neighbour`.
std::string pathBeside(std::string_view name, std::string_view neighbour);

enum class AssetEvent { ImageLoaded, Missing };

/// The application's read-only files, addressed by paths relative to one root.
class Assets {
public:
    using Observer = std::function<void(AssetEvent, std::string_view path)>;

    Assets(std::filesystem::path root, Observer observer);

    std::filesystem::path fullPath(std::string_view path) const { return root / path; }

    /// Reports nothing: only the caller knows whether what was read is of any use.
    std::optional<Bytes> read(std::string_view path) const { return readFile(fullPath(path)); }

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

    /// 16 hex digits from the system's random source.
    static std::string randomDigits();

    explicit WritableDirectory(std::filesystem::path folder, NameMaker digits = randomDigits)
        : folder(std::move(folder)), digits(std::move(digits)) {}

    std::optional<Bytes> read(std::string_view name, std::uintmax_t limit = largestFile) const {
        return readFile(folder / name, limit);
    }

    /// Replaces a file in one step, through a new file of an unguessable name: after a crash or a
    /// failure it is either wholly old or wholly new. A failure is logged.
    bool write(std::string_view name, ByteView content) const;

    /// Renames a file that can't be used to the first free one of NAME.bak, NAME.bak.1, ...
    /// True when nothing of that name is left, so that writing it destroys nothing.
    bool setAside(std::string_view name) const;

    /// Removes what saves that were cut short left behind. Only for the folder's one writer.
    void removeLeftovers() const;

    /// Whether a name is one of those that saves write through.
    static bool isTemporaryName(std::string_view name);

private:
    std::filesystem::path folder;
    NameMaker digits;
};

} // namespace engine
