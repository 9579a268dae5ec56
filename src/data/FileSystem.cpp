/*
 * Reads packaged pictures, levels and text tables, and keeps saves in the writable directory. A
 * picture lies encrypted behind an encrypted header of one block that tells its length, and a
 * level is a short header with one byte a cell. Failed loads give empty or zeroed data instead of
 * an error, and some also report the path as missing. The small helpers move a position through a
 * buffer: reading past the end gives 0, while writing past it throws.
 */
#include "data/FileSystem.h"

#include "data/SeedCryptography.h"
#include "engine/Director.h"
#include "engine/Image.h"

#include <algorithm>
#include <array>

namespace zup {
namespace {

constexpr std::size_t imageHeaderSize = SEED_Engine::blockSize;
constexpr std::size_t imageLengthOffset = 5;
constexpr std::size_t levelHeaderSize = 2;
/// As much of a picture as holds its signature and its size.
constexpr std::size_t pictureStartSize = 2 * SEED_Engine::blockSize;

constexpr std::array<std::uint8_t, FileSystem::saveHeaderSize> saveHeader{
    'H', 'O', 'P', 'K', 'H', 'T', 'U', 'D', 0x01, 0x00, 0x00, 0x41, 0, 0, 0, 0};

engine::Assets& assets() {
    return engine::Director::get().assets();
}

const engine::WritableDirectory& writableDirectory() {
    return engine::Director::get().writableDirectory();
}

Bytes loadAsset(std::string_view path, std::uintmax_t limit) {
    // A failed read and an empty file look the same to the callers, which go by the size.
    return assets().read(path, limit).value_or(Bytes{});
}

} // namespace

void FileSystem::LoadFile(std::string_view path, Bytes& buffer, std::size_t& size) {
    buffer = loadAsset(path, engine::limit::table);
    size = buffer.size();
    if (size == 0) {
        assets().reportMissing(path);
    }
    // Added after the size is taken, so it is not counted: a file of 3 bytes gives a size of 3 and
    // a buffer of 4 that ends in zero.
    buffer.push_back(0);
}

void FileSystem::LoadFile(std::string_view path, Bytes& buffer) {
    std::size_t size = 0;
    LoadFile(path, buffer, size);
}

// Returns 0 in every case; failure shows as an empty image.
int FileSystem::getImageData(std::string_view path, Bytes& image) {
    std::optional<engine::ReadableFile> file = assets().open(path, engine::limit::picture);
    image = file ? UnpackImage(*file) : Bytes{};
    return 0;
}

// The header may be just the start of the container, which is why the full size is passed
// separately. Gives nothing if the length it finds cannot be right.
std::optional<std::size_t> FileSystem::BodyLength(ByteView header, std::size_t containerSize) {
    if (header.size() < imageHeaderSize || containerSize < imageHeaderSize) {
        return std::nullopt;
    }
    Bytes plain;
    SeedCryptography::Decrypt(plain, header.first(imageHeaderSize));
    // Reading the length as unsigned turns a negative number into a huge one, which the next check
    // refuses.
    const std::size_t length = static_cast<std::uint32_t>(ByteToInt(plain, imageLengthOffset));
    // The subtraction cannot wrap, as the size was checked above. A container of a header and two
    // blocks may claim 0, 1 or 2 blocks; bytes beyond the claimed length are ignored.
    if (length > containerSize - imageHeaderSize || length % SEED_Engine::blockSize != 0) {
        return std::nullopt;
    }
    return length;
}

Bytes FileSystem::UnpackImage(engine::ReadableFile& container) {
    // The headers first: a container may claim any length, and a picture any size.
    Bytes start(std::min(container.size(), imageHeaderSize + pictureStartSize));
    // Checks the claimed length against the real size before the rest is read into memory.
    if (!container.read(start) || !BodyLength(start, container.size())) {
        return {};
    }
    Bytes pictureStart;
    // Decrypts just the first blocks of the body, enough to learn the picture's size and refuse a
    // bad one early.
    SeedCryptography::Decrypt(pictureStart, ByteView(start).subspan(imageHeaderSize));
    if (!engine::Image::declaredSize(pictureStart)) {
        return {};
    }
    const std::optional<Bytes> rest = container.readRest();
    if (!rest) {
        return {};
    }
    // Reading went on where the start ended, so joining the two gives the whole container.
    start.insert(start.end(), rest->begin(), rest->end());
    return UnpackImage(start);
}

Bytes FileSystem::UnpackImage(ByteView container) {
    const std::optional<std::size_t> length = BodyLength(container, container.size());
    if (!length) {
        return {};
    }
    const ByteView body = container.subspan(imageHeaderSize);
    Bytes image;
    const std::size_t plainLength = SeedCryptography::Decrypt(image, body.first(*length));
    // Decrypt returns the length of the plain content, and anything the buffer holds beyond it is
    // cut off.
    image.resize(plainLength);
    return image;
}

void FileSystem::LoadLevel(std::string_view stem, int number, std::span<int> cells) {
    // Stem "a/b" and number 3 give "a/b_0_3.hmd".
    const std::string path = std::string(stem) + "_0_" + std::to_string(number) + ".hmd";
    if (!UnpackLevel(loadAsset(path, engine::limit::level), cells)) {
        assets().reportMissing(path);
    }
}

bool FileSystem::UnpackLevel(ByteView container, std::span<int> cells) {
    // For 100 cells the file needs 102 bytes. A shorter one sets all cells to 0 rather than
    // filling some of them, and bytes left over are ignored.
    const bool whole = container.size() >= levelHeaderSize + cells.size();
    std::size_t position = levelHeaderSize;
    for (int& cell : cells) {
        cell = whole ? GetByte(container, position) : 0;
    }
    return whole;
}

engine::StringList FileSystem::LoadStringList(std::string_view path, const std::string& key,
                                              std::size_t needed) {
    engine::Dictionary strDict =
        engine::parsePropertyList(engine::asText(loadAsset(path, engine::limit::table)));
    // A list that is too short is reported but still returned, so it should be read through
    // getXMLStr, which gives an empty text for an index out of range.
    if (strDict[key].empty() || strDict[key].size() < needed) {
        assets().reportMissing(path);
    }
    return strDict[key];
}

std::string_view FileSystem::getXMLStr(const engine::StringList& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        return {};
    }
    // The view points into the list, which must outlive it.
    return list[static_cast<std::size_t>(index)];
}

void FileSystem::SaveData(std::string_view name, ByteView content) {
    writableDirectory().write(name, content);
}

void FileSystem::LoadData(std::string_view name, Bytes& buffer, std::size_t& size) {
    LoadData(name, buffer);
    size = buffer.size();
}

void FileSystem::LoadData(std::string_view name, Bytes& buffer) {
    // A save that cannot be read gives an empty buffer, just like an empty one.
    buffer = writableDirectory().read(name, largestSave).value_or(Bytes{});
}

bool FileSystem::SetAside(std::string_view name) {
    return writableDirectory().setAside(name);
}

std::uint8_t FileSystem::GetByte(ByteView buffer, std::size_t& position) {
    // The position moves on even past the end, so reading a short buffer stays in step and yields
    // zeros.
    const std::size_t at = position++;
    return at < buffer.size() ? buffer[at] : 0;
}

int FileSystem::ByteToInt(ByteView buffer, std::size_t position) {
    // position is this function's own copy, so the caller's does not move.
    return GetInt(buffer, position);
}

// The lowest byte comes first: 0x2C, 0x01, 0, 0 is 300.
int FileSystem::GetInt(ByteView buffer, std::size_t& position) {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= std::uint32_t{GetByte(buffer, position)} << shift;
    }
    return static_cast<int>(value);
}

bool FileSystem::GetBool(ByteView buffer, std::size_t& position) {
    // True is stored as 0, as SetBool writes it, so a flag past the end of a short buffer reads as
    // true.
    return GetByte(buffer, position) == 0;
}

void FileSystem::SetHeader(Bytes& buffer) {
    // Grows a short buffer but does not shrink a long one. The header overwrites the first bytes,
    // so other content has to start after it.
    buffer.resize(std::max(buffer.size(), saveHeader.size()));
    std::ranges::copy(saveHeader, buffer.begin());
}

void FileSystem::SetInt(int value, Bytes& buffer, std::size_t& position) {
    for (int shift = 0; shift < 32; shift += 8) {
        // The buffer must already be large enough: at() throws instead of growing it.
        buffer.at(position++) = static_cast<std::uint8_t>(value >> shift);
    }
}

void FileSystem::SetBool(bool value, Bytes& buffer, std::size_t& position) {
    buffer.at(position++) = value ? 0 : 1;
}

} // namespace zup
