/*
 * Writes messages to stderr and can silence it. Muting swaps the process's descriptor itself, so
 * it covers C libraries and other threads, and `logError` too, for as long as a `MutedStderr`
 * lives.
 */
#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#ifdef ZUP_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace engine {
namespace {

std::string& programName() {
    // Made at first use, so it is ready even for static initialisers elsewhere.
    static std::string name = "zup";
    return name;
}

} // namespace

void setProgramName(std::string_view name) {
    programName() = name;
}

void logError(std::string_view message) {
    std::cerr << programName() << ": " << message << '\n';
}

void logDebug(std::string_view tag, std::string_view message) {
    if (std::getenv("ZUP_DEBUG") != nullptr) {
        std::cerr << tag << ": " << message << '\n';
    }
}

MutedStderr::MutedStderr() : saved(::dup(STDERR_FILENO)) {
#ifdef ZUP_SANITIZED
    // A fault inside a muted library is the one thing that must be heard.
    [[maybe_unused]] static const bool reportsHeard = [] {
        // Copied before the redirection below, so reports still reach the real stderr.
        const int reports = ::dup(STDERR_FILENO);
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(reports)));
        return true;
    }();
#endif
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

// Each object restores what it found, so nested ones must end in reverse order.
MutedStderr::~MutedStderr() {
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
}

} // namespace engine
