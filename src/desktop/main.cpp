/*
 * Sets up the game's parts in order of dependence and runs the frame loop to its end. Locals are
 * destroyed in reverse, so the director goes before the data folder lock is released, and before
 * the window that its view is drawn on. Exceptions pass out of play() to runProgram(), which turns
 * them into an exit code.
 */
#include "app/State.h"
#include "desktop/Desktop.h"
#include "desktop/Environment.h"

#include <SDL.h>

namespace zup::desktop {
namespace {

int play(const Options& options) {
    engine::Platform platform = platformFor(options);
    Window window;
    const DataFolderLock lock = holdDataFolder(platform);
    // Holds the window and the options by reference; the director takes this callback over and is
    // destroyed before either.
    platform.makeView = [&](const std::string& title, const engine::ContextAttributes& context) {
        return window.open(title, context, options.size);
    };
    platform.makeAudio = [](engine::Assets& assets) {
        return engine::openAudio(assets, engine::AudioOutput::Device);
    };

    engine::Director director(std::move(platform));
    DesktopHost host(director.writableDirectory(), director.language(), SDL_SetClipboardText);
    const engine::HostScope hostScope(host);
    if (!director.launch()) {
        throw std::runtime_error("the application did not launch");
    }
    window.setIcon(director.assets());

    Desktop desktop(director, window, host, State::GetState().userData->language);
    engine::runFrameLoop(director, desktop);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace zup::desktop

int main(int argc, char** argv) {
    using namespace zup::desktop;
    return runProgram(Program::Game, argc, argv, play);
}
