#pragma once

#include "desktop/Options.h"

namespace zup::desktop {

/// The language of the user's locale.
engine::DeviceLanguage localeLanguage();

/// Where users keep their programs' data: an absolute XDG_DATA_HOME, or else .local/share in the
/// home, which is an absolute HOME or else the account's. Nothing when there is no home: a folder
/// relative to wherever the program was started would lose the scores.
std::optional<std::filesystem::path> dataHome(std::string_view xdgDataHome, std::string_view home,
                                              std::string_view accountHome);

/// "zup" in the user's data folder. Throws std::runtime_error when there is none.
std::filesystem::path userDataDirectory();

/// One writer for a data folder: each running copy would save its own idea of the scores over the
/// other's. Throws std::runtime_error when another process holds the folder, or when it can't be
/// held at all. A folder that can't be made or written takes no saves, so there is nothing to
/// exclude: that is said once, and the game plays without saving.
class DataFolderLock {
public:
    static constexpr std::string_view fileName = ".zup.lock";

    explicit DataFolderLock(const std::filesystem::path& folder);

    /// Whether the folder takes saves.
    engine::WritableDirectory::Access access() const {
        return lock.isOpen() ? engine::WritableDirectory::Access::ReadWrite
                             : engine::WritableDirectory::Access::ReadOnly;
    }

private:
    engine::Descriptor lock;
};

/// Holds the platform's data folder for this program, tells the platform whether it takes saves,
/// and clears what saves that were cut short left there.
DataFolderLock holdDataFolder(engine::Platform& platform);

/// The device that the options describe, still without a view and audio. Throws
/// std::runtime_error when there are no assets, or when their pictures can't be read.
engine::Platform platformFor(const Options& options);

} // namespace zup::desktop
