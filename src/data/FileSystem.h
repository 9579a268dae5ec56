#pragma once

#include "engine/Files.h"
#include "engine/PropertyList.h"

#include <span>
#include <string_view>

namespace zup {

using engine::Bytes;
using engine::ByteView;

/// The application's assets and its save file. No reader leaves its buffer: past the end it
/// finds zeros.
class FileSystem {
public:
    static constexpr std::size_t saveHeaderSize = 16;

    // Assets.

    /// The whole asset followed by one zero byte; `size` does not count that byte.
    static void LoadFile(std::string_view path, Bytes& buffer, std::size_t& size);
    static void LoadFile(std::string_view path, Bytes& buffer);

    /// The image file inside a ".hig" asset; empty when the asset is missing or damaged. The
    /// container's header and the picture's own are looked at before the rest is read.
    static int getImageData(std::string_view path, Bytes& image);
    static Bytes UnpackImage(ByteView container);
    static Bytes UnpackImage(engine::ReadableFile& container);

    /// The body's length that a container's first block declares, when a container of
    /// `containerSize` bytes can hold such a body.
    static std::optional<std::size_t> BodyLength(ByteView header, std::size_t containerSize);

    /// The cells of the level file STEM_0_NUMBER.hmd; all zero when it is missing or short.
    static void LoadLevel(std::string_view stem, int number, std::span<int> cells);
    static bool UnpackLevel(ByteView container, std::span<int> cells);

    /// The array under one key of a property list; empty when the asset or the key is missing.
    /// An array of fewer than `needed` strings is reported as damaged.
    static engine::StringList LoadStringList(std::string_view path, const std::string& key,
                                             std::size_t needed);

    /// An element of the string table; empty for an index outside it.
    static std::string_view getXMLStr(const engine::StringList& list, int index);

    // Files in the writable directory.

    /// Saves are small: a file larger than this is damaged, and is never read.
    static constexpr std::uintmax_t largestSave = engine::limit::save;

    static void SaveData(std::string_view name, ByteView content);
    static void LoadData(std::string_view name, Bytes& buffer, std::size_t& size);
    static void LoadData(std::string_view name, Bytes& buffer);

    /// Moves an unusable file out of the way. True when its name is free afterwards.
    static bool SetAside(std::string_view name);

    // Bytes. Integers are little-endian; booleans are stored inverted, true as 0.

    static std::uint8_t GetByte(ByteView buffer, std::size_t& position);
    static int ByteToInt(ByteView buffer, std::size_t position);
    static int GetInt(ByteView buffer, std::size_t& position);
    static bool GetBool(ByteView buffer, std::size_t& position);
    static void SetHeader(Bytes& buffer);
    static void SetInt(int value, Bytes& buffer, std::size_t& position);
    static void SetBool(bool value, Bytes& buffer, std::size_t& position);
};

} // namespace zup
