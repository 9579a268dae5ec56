#pragma once

#include "engine/Director.h"
#include "toolkit/Types.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

namespace zup::desktop {

struct ScreenName {
    std::string_view name;
    StateId id;
};

inline constexpr auto screenNames = std::to_array<ScreenName>({
    {"logo", StateId::Logo},
    {"chooser", StateId::Intro},
    {"tile", StateId::ZupTile},
    {"doppel", StateId::ZupDoppel},
    {"doppel2", StateId::ZupDoppel2},
    {"bird", StateId::ZupBird},
    {"robot", StateId::ZupRobot},
    {"robot2", StateId::ZupRobot2},
    {"diet", StateId::ZupDiet},
    {"soldier", StateId::ZupSoldier},
    {"run", StateId::ZupRun},
    {"run2", StateId::ZupRun2},
});

/// What `zup` and `zup-drive` are told. Each has its own defaults for what is left empty.
struct Options {
    StateId screen = StateId::Logo;
    std::optional<engine::PixelSize> size{};
    std::optional<engine::DeviceLanguage> language{};
    std::filesystem::path dataDir{};
    std::filesystem::path assets{};
    std::optional<unsigned> seed{};
};

enum class Program { Game, Driver };

/// Reads the command line and calls `run`, whose result it returns. A bad option or an exception
/// becomes one line on stderr and a failure.
int runProgram(Program program, int argc, char** argv, int (*run)(const Options&));

} // namespace zup::desktop
