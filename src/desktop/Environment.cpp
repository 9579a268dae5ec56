#include "desktop/Environment.h"

#include "data/FileSystem.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// Not an errno value: what stands at the lock's name is no plain file.
constexpr int notPlainFile = -1;

/// 0 once `descriptor` holds its file's lock; otherwise why it does not.
int lockError(int descriptor) {
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
        return errno;
    }
    if (!S_ISREG(status.st_mode)) {
        return notPlainFile;
    }
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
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

/// One image that can't be deciphered is a damaged file. It is the key that is wrong when there
/// are several and none of them can.
bool packedWithAnotherKey(const fs::path& root) {
    constexpr int enough = 16;
    int failures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(
             root / "Texture", fs::directory_options::skip_permission_denied)) {
        if (entry.path().extension() == ".hig") {
            if (!FileSystem::UnpackImage(engine::readFile(entry).value_or(Bytes{})).empty()) {
                return false;
            }
            if (++failures == enough) {
                break;
            }
        }
    }
    return failures > 1;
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
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // A file of its own, which any folder that takes saves can hold: the folder itself can be
    // locked only where it can be read. Never through a link, and never waiting on a pipe. A
    // network file system locks only what is open for writing; a lock file that someone else
    // left unwritable can still be locked where it can be read.
    const fs::path path = folder / fileName;
    constexpr int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    descriptor = ::open(path.c_str(), O_RDWR | flags, 0644);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        descriptor = ::open(path.c_str(), O_RDONLY | flags, 0644);
    }
    const int error = lockError(descriptor);
    if (error == 0) {
        engine::WritableDirectory(folder).removeLeftovers();
        return;
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    if (error == EWOULDBLOCK) {
        throw std::runtime_error(folder.string() +
                                 " is in use by another copy of the game; close it, or name "
                                 "another folder with --data-dir");
    }
    throw std::runtime_error(
        "can't hold the data folder through " + path.string() + ": " +
        (error == notPlainFile ? "it is no plain file" : std::generic_category().message(error)));
}

DataFolderLock::~DataFolderLock() {
    ::close(descriptor);
}

engine::Platform platformFor(const Options& options) {
    engine::Platform platform;
    platform.assetRoot = options.assets.empty() ? assetsBesideExecutable() : options.assets;
    if (!holdsAssets(platform.assetRoot)) {
        throw std::runtime_error("no assets in " + platform.assetRoot.string() +
                                 "; build them with make, or name their folder with --assets");
    }
    if (packedWithAnotherKey(platform.assetRoot)) {
        throw std::runtime_error("the assets in " + platform.assetRoot.string() +
                                 " were packed with another key than this build's ZUP_ASSET_KEY");
    }
    platform.writableDirectory = options.dataDir.empty() ? userDataDirectory() : options.dataDir;
    platform.language = options.language.value_or(localeLanguage());
    platform.firstScreen = static_cast<int>(options.screen);
    return platform;
}

} // namespace zup::desktop
