#include "desktop/Environment.h"

#include "data/FileSystem.h"
#include "data/SEED_Engine.h"
#include "data/SeedCryptography.h"
#include "data/UserData.h"
#include "desktop/Leaderboards.h"
#include "engine/Log.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace zup::desktop {
namespace {

namespace fs = std::filesystem;

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// The home that the user database gives, or nothing.
std::string accountHome() {
    constexpr std::size_t largestEntry = 1 << 20;
    for (std::size_t size = 1024; size <= largestEntry; size *= 2) {
        std::vector<char> text(size);
        passwd entry{};
        passwd* found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &entry, text.data(), text.size(), &found);
        if (error != ERANGE) {
            return error == 0 && found != nullptr && entry.pw_dir != nullptr ? entry.pw_dir : "";
        }
    }
    return {};
}

bool holdsAssets(const fs::path& root) {
    std::error_code error;
    return fs::is_directory(root / "Texture", error);
}

fs::path assetsBesideExecutable() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    // An installed game, then the sanitized build; the ordinary build is what remains.
    for (const char* candidate : {ZUP_INSTALLED_ASSETS, "../../assets"}) {
        if (holdsAssets(folder / candidate)) {
            return (folder / candidate).lexically_normal();
        }
    }
    return folder.parent_path() / "assets";
}

/// Whether a container's header deciphers to the mark that the asset build writes before the
/// body's length, which only this key can make of it.
bool bearsThePackersMark(ByteView header) {
    constexpr std::string_view mark = "ZUPIG";
    Bytes plain;
    SeedCryptography::Decrypt(plain, header);
    return engine::asText(plain).starts_with(mark);
}

/// Throws when the first pictures can't be read. One that can't is a damaged file; when none of
/// several can, and each is whole but deciphers to nonsense, it is the key that is wrong.
void checkPictures(const fs::path& root) {
    constexpr int enough = 16;
    int failures = 0;
    bool allEnciphered = true;
    bool keyIsRight = false;
    for (const auto& entry : fs::recursive_directory_iterator(
             root / "Texture", fs::directory_options::skip_permission_denied)) {
        if (entry.path().extension() != ".hig") {
            continue;
        }
        std::error_code ignored;
        std::optional<engine::ReadableFile> file =
            engine::ReadableFile::open(entry.path(), engine::limit::picture, ignored);
        Bytes header(file ? std::min<std::size_t>(file->size(), SEED_Engine::blockSize) : 0);
        const bool read = file && file->read(header);
        if (read && FileSystem::BodyLength(header, file->size())) {
            return;
        }
        // What another key makes is as long as what this one does: whole blocks, two or more.
        allEnciphered = allEnciphered && read && file->size() >= 2 * SEED_Engine::blockSize &&
                        file->size() % SEED_Engine::blockSize == 0;
        keyIsRight = keyIsRight || (read && bearsThePackersMark(header));
        if (++failures == enough) {
            break;
        }
    }
    if (failures <= 1) {
        return;
    }
    const std::string where = "the pictures in " + root.string();
    if (keyIsRight) {
        throw std::runtime_error(where + " can't be read: they are damaged");
    }
    throw std::runtime_error(
        where + (allEnciphered ? " were packed with another key than this build's ZUP_ASSET_KEY"
                               : " can't be read: they are damaged, or packed with another key "
                                 "than this build's ZUP_ASSET_KEY"));
}

/// Why the folder can't take saves, or nothing when it can: it is made if need be.
std::optional<std::string> whyNoSaves(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return "can't be made (" + error.message() + ")";
    }
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return "can't be written (" + std::generic_category().message(errno) + ")";
    }
    return std::nullopt;
}

} // namespace

engine::DeviceLanguage localeLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = variable(name);
        const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
        if (!code.empty()) {
            return code == "ko"   ? engine::DeviceLanguage::Korean
                   : code == "ja" ? engine::DeviceLanguage::Japanese
                                  : engine::DeviceLanguage::Other;
        }
    }
    return engine::DeviceLanguage::Other;
}

std::optional<fs::path> dataHome(std::string_view xdgDataHome, std::string_view home,
                                 std::string_view accountHome) {
    if (fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome);
    }
    for (const std::string_view candidate : {home, accountHome}) {
        if (fs::path(candidate).is_absolute()) {
            return fs::path(candidate) / ".local/share";
        }
    }
    return std::nullopt;
}

fs::path userDataDirectory() {
    const auto found = dataHome(variable("XDG_DATA_HOME"), variable("HOME"), accountHome());
    if (!found) {
        throw std::runtime_error(
            "there is no home folder to save in; set HOME, or name a folder with --data-dir");
    }
    return *found / "zup";
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    if (const std::optional<std::string> why = whyNoSaves(folder)) {
        engine::logError(folder.string() + " " + *why + ", so nothing will be saved");
        return;
    }
    // A file of its own, which any folder that takes saves can hold: the folder itself can be
    // locked only where it can be read. A network file system locks only what is open for
    // writing; a lock file that someone else left unwritable can still be locked where it can be
    // read.
    const fs::path path = folder / fileName;
    std::error_code error;
    lock = engine::openPlainFile(path, O_RDWR | O_CREAT | O_NOFOLLOW, error);
    if (error == std::errc::permission_denied || error == std::errc::read_only_file_system) {
        lock = engine::openPlainFile(path, O_RDONLY | O_NOFOLLOW, error);
    }
    if (!error && ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        error = {errno, std::generic_category()};
    }
    if (!error) {
        return;
    }
    if (error == std::errc::operation_would_block) {
        throw std::runtime_error(folder.string() +
                                 " is in use by another copy of the game; close it, or name "
                                 "another folder with --data-dir");
    }
    throw std::runtime_error("can't hold the data folder through " + path.string() + ": " +
                             error.message());
}

DataFolderLock holdDataFolder(engine::Platform& platform) {
    DataFolderLock lock(platform.writableDirectory);
    platform.dataAccess = lock.access();
    const engine::WritableDirectory directory(platform.writableDirectory, platform.dataAccess);
    if (directory.isWritable()) {
        for (const std::string_view name : {UserData::fileName, Leaderboards::fileName}) {
            directory.removeLeftovers(name);
        }
    }
    return lock;
}

engine::Platform platformFor(const Options& options) {
    engine::Platform platform;
    platform.assetRoot = options.assets.empty() ? assetsBesideExecutable() : options.assets;
    if (!holdsAssets(platform.assetRoot)) {
        throw std::runtime_error("no assets in " + platform.assetRoot.string() +
                                 "; build them with make, or name their folder with --assets");
    }
    checkPictures(platform.assetRoot);
    platform.writableDirectory = options.dataDir.empty() ? userDataDirectory() : options.dataDir;
    platform.language = options.language.value_or(localeLanguage());
    platform.firstScreen = static_cast<int>(options.screen);
    return platform;
}

} // namespace zup::desktop
