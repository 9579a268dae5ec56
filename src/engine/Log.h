#pragma once

#include <string_view>

namespace engine {

/// The word that begins each line of `logError`: the program's name.
void setProgramName(std::string_view name);

/// One line on stderr, for something that the player should know.
void logError(std::string_view message);

/// One line on stderr, shown only while the environment variable ZUP_DEBUG is set.
void logDebug(std::string_view tag, std::string_view message);

/// Discards stderr while it lives. The system's libraries print pages about each device that they
/// fail to open and each damaged picture or sound; one line of our own says it better.
class MutedStderr {
public:
    MutedStderr();
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr();

private:
    int saved;
};

} // namespace engine
