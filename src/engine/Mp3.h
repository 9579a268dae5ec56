#pragma once

#include "engine/Files.h"

#include <optional>

namespace engine {

/// The most seconds that an MP3 file can play, found without decoding it: every place where a
/// frame's header could begin counts as a frame, whatever a decoder makes of the bytes around it,
/// so that no file plays longer than this, though a real one counts a few times its length.
/// Nothing when the file doesn't begin with an MPEG-1 Layer III frame, as the game's sounds do.
std::optional<double> mp3LongestPlay(ByteView file);

} // namespace engine
