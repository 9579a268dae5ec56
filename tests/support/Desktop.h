#pragma once

// The real `zup`, in a real window on a display of its own.

#include "drive/Headless.h"

#include <sys/types.h>

#include <cstdio>
#include <string>

namespace zup::test {

/// A shell command that runs beside the test and is killed with it.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The next line of its output, without the line feed; nothing once it has closed it.
    std::optional<std::string> readLine();

    /// Its exit status; -1 when a signal ended it.
    int wait();

    pid_t pid = 0;

private:
    std::FILE* output = nullptr;
};

/// An Xvfb server.
class Display {
public:
    Display();

    /// A command that starts `zup` on this display, silent, with a data folder of its own.
    std::string zup(const std::string& options, const std::string& environment = {}) const;

    /// Throws when xdotool fails.
    void xdotool(const std::string& arguments) const;

    /// The pixels on the screen, from its top left corner.
    engine::Image grab(engine::PixelSize size) const;

    const drive::TemporaryDirectory folder;

private:
    Process server;
    std::string name;
};

} // namespace zup::test
