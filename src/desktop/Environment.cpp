#include "desktop/Environment.h"

#include "data/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace zup::desktop {
namespace {

namespace fs = std::filesystem;

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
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

fs::path userDataDirectory() {
    const fs::path standard = variable("XDG_DATA_HOME");
    return (standard.is_absolute() ? standard : fs::path(variable("HOME")) / ".local/share") /
           "zup";
}

void claimDataDirectory(const fs::path& folder) {
    // A folder that can't be made is reported by the first save, and the game goes on.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("already running with " + folder.string() +
                                 "; close that window, or name another folder with --data-dir");
    }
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
