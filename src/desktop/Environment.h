#pragma once

#include "desktop/Options.h"

namespace zup::desktop {

/// The language of the user's locale.
engine::DeviceLanguage localeLanguage();

/// "zup" in the user's standard data folder.
std::filesystem::path userDataDirectory();

/// Takes a data folder for the rest of the process's life. Each running copy would save its own
/// idea of the scores over the other's, so this throws std::runtime_error when it is taken.
void claimDataDirectory(const std::filesystem::path& folder);

/// The device that the options describe, still without a view and audio. Throws
/// std::runtime_error when there are no assets, or when they were packed with another key.
engine::Platform platformFor(const Options& options);

} // namespace zup::desktop
