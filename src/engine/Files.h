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

/// The whole of a regular file, or nothing when it can't be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);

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

/// The folder that holds what the player has earned.
class WritableDirectory {
public:
    explicit WritableDirectory(std::filesystem::path folder) : folder(std::move(folder)) {}

    std::optional<Bytes> read(std::string_view name) const { return readFile(folder / name); }

    /// Replaces a file in one step: after a crash or a failure it is either wholly old or wholly
    /// new. A failure is logged.
    bool write(std::string_view name, ByteView content) const;

    /// Renames a file that can't be used to the first free one of NAME.bak, NAME.bak.1, ...
    /// True when nothing of that name is left, so that writing it destroys nothing.
    bool setAside(std::string_view name) const;

private:
    std::filesystem::path folder;
};

} // namespace engine
