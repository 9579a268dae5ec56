#pragma once

#include "engine/Files.h"

#include <optional>

namespace engine {

/// The most seconds that an MP3 file can play, found without decoding it: every place where a
/// frame's header could begin counts as a frame, whatever a decoder makes of the bytes around it,
/// so that no file plays longer than this, though a real one counts a few times its length.
/// Nothing when the file begins neither with an ID3 tag nor with an MPEG-1 Layer III frame (the
/// two starts that make a file an MP3 file to the decoder), or when it holds no frame.
std::optional<double> mp3LongestPlay(ByteView file);

} // namespace engine
