#pragma once

#include "engine/Files.h"

#include <optional>

namespace engine {

/// How long an MP3 file plays, in seconds, counted from the headers of its frames without
/// decoding any: each frame is looked for where the one before it ends, and after bytes that are
/// no frame, at the next one. Nothing when the file begins neither with an ID3 tag nor with an
/// MPEG-1 Layer III frame (the two starts that make a file an MP3 file to the decoder), holds no
/// frame, or holds one of free bitrate, whose length only decoding could tell.
std::optional<double> mp3Duration(ByteView file);

} // namespace engine
