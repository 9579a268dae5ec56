#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace engine {

void logError(std::string_view message) {
    std::cerr << "zup: " << message << '\n';
}

void logDebug(std::string_view tag, std::string_view message) {
    if (std::getenv("ZUP_DEBUG") != nullptr) {
        std::cerr << tag << ": " << message << '\n';
    }
}

MutedStderr::MutedStderr() : saved(::dup(STDERR_FILENO)) {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

MutedStderr::~MutedStderr() {
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
}

} // namespace engine
