/*
 * Runs the real program on a private X server and reads its screen back. Process starts a shell
 * command with its output on a pipe; Display keeps Xvfb in one Process and runs xdotool in others.
 * The data folder is built before the server and outlives it, as the server writes its screen file
 * there.
 */
#include "support/Desktop.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace zup::test {
namespace {

constexpr engine::PixelSize screen{720, 1280};

} // namespace

Process::Process(const std::string& command) {
    // With exec the command takes the shell's place, so pid names the command itself and SIGTERM
    // reaches it.
    const std::string script = "exec " + command;
    std::array<int, 2> ends{};
    // Close-on-exec keeps the pipe's ends out of the command; the copy that dup2 makes on standard
    // output stays open.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0 || (pid = ::fork()) < 0) {
        throw std::runtime_error("can't start " + command);
    }
    // The child asks for SIGTERM at its parent's death, so that a crashed test leaves nothing
    // running. 127 is the shell's own status for a command it can't find.
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(ends[1], STDOUT_FILENO);
        ::execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(ends[1]);
    output = ::fdopen(ends[0], "r");
}

Process::~Process() {
    // A pid of zero means that wait has already reaped the child, whose number may by now belong
    // to another process.
    if (pid != 0) {
        ::kill(pid, SIGTERM);
        wait();
    }
    std::fclose(output);
}

std::optional<std::string> Process::readLine() {
    std::string line;
    for (int byte = std::fgetc(output); byte != '\n'; byte = std::fgetc(output)) {
        if (byte == EOF) {
            // Text that the stream ends without a line feed is dropped.
            return std::nullopt;
        }
        line += static_cast<char>(byte);
    }
    return line;
}

int Process::wait() {
    int status = 0;
    ::waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Display::Display()
    : server("Xvfb -displayfd 1 -noreset -nocursor -screen 0 " + std::to_string(screen.width) +
             "x" + std::to_string(screen.height) + "x24 -fbdir " + folder.path.string()) {
    // Xvfb picks a free display number and writes it once it is ready, so this line also waits for
    // the server to come up.
    const std::optional<std::string> number = server.readLine();
    if (!number) {
        throw std::runtime_error("Xvfb did not start");
    }
    name = ":" + *number;
}

std::string Display::zup(const std::string& options, const std::string& environment) const {
    // The system's GL driver never frees what it loads.
    return "env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C "
           "DISPLAY=" +
           name + " XDG_DATA_HOME=" + folder.path.string() + " " + environment +
           " '" ZUP_PROGRAM "' " + options;
}

void Display::xdotool(const std::string& arguments) const {
    if (Process("env DISPLAY=" + name + " timeout 60 xdotool " + arguments).wait() != 0) {
        throw std::runtime_error("xdotool " + arguments + " failed");
    }
}

engine::Image Display::grab(engine::PixelSize size) const {
    // The file is a header followed by the screen's rows.
    const engine::Bytes file =
        engine::readFile(folder.path / "Xvfb_screen0", std::uintmax_t{1} << 30).value();
    const auto rowBytes = static_cast<std::ptrdiff_t>(screen.width) * 4;
    // Counting back from the end avoids reading the header's length: 1280 rows of 720 * 4 = 2880
    // bytes.
    const std::uint8_t* rows = file.data() + file.size() - rowBytes * screen.height;
    engine::Image image(size, 0);
    SDL_ConvertPixels(size.width, size.height, SDL_PIXELFORMAT_XRGB8888, rows,
                      static_cast<int>(rowBytes), SDL_PIXELFORMAT_ARGB8888, image.surface()->pixels,
                      image.surface()->pitch);
    return image;
}

} // namespace zup::test
