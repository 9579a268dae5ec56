/*
 * Checks the way from enciphered asset files to usable bytes: the SEED block cipher, the picture
 * container around it, and the readers for levels, strings and plain files. Pictures are packed
 * here with the openssl command, so the game's deciphering is compared with an independent
 * implementation and not with itself. A container is an enciphered header block that states a
 * length, followed by an enciphered body. The tests vary the length, the padding and the declared
 * picture size, and expect empty bytes whenever one of them can't be true.
 */
#include "data/FileSystem.h"
#include "data/SeedCryptography.h"
#include "support/App.h"
#include "support/Desktop.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iomanip>

namespace zup::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes two hex digits for each byte, so "5EBA..." starts with 0x5E, 0xBA. The text must cover the
// whole block: std::stoi throws when no digits are left.
SEED_Engine::Block block(const std::string& hex) {
    SEED_Engine::Block bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    }
    return bytes;
}

/// Whole blocks enciphered by OpenSSL under the game's key, with no padding added.
Bytes encipher(const Bytes& plain) {
    const TemporaryDirectory folder;
    const engine::WritableDirectory files(folder.path);
    files.write("plain", plain);
    std::ostringstream command;
    // With -nopad, openssl refuses input that isn't a multiple of 16 bytes. SEED lives in the
    // legacy provider, and naming one provider keeps the default one from loading by itself, so
    // both are named. Streaming a path puts it in quotes.
    command << "openssl enc -seed-cbc -provider legacy -provider default -nopad -iv "
            << std::string(32, '0') << " -in " << folder.path / "plain"
            << " -out " << folder.path / "packed"
            << " -K " << std::hex;
    // The bytes are read as int because a stream would print a std::uint8_t as a character. The
    // width lasts for one output only, so it is set again for each byte.
    for (const int byte : pbUserKey) {
        command << std::setw(2) << std::setfill('0') << byte;
    }
    EXPECT_EQ(Process(command.str()).wait(), 0);
    return files.read("packed", engine::limit::picture).value_or(Bytes{});
}

// The stated length may differ from the body's size, which lets a test lie about it. Header and
// body are enciphered separately, so each starts its own CBC chain. The body must be whole blocks.
Bytes container(int statedLength, const Bytes& body) {
    Bytes header(16, 0xAB);
    std::size_t position = 5;
    FileSystem::SetInt(statedLength, header, position);
    Bytes file = encipher(header);
    std::ranges::copy(encipher(body), std::back_inserter(file));
    return file;
}

TEST(Seed, PassesThePublishedVectors) {
    const std::string zero(32, '0');
    const std::string counting = "000102030405060708090A0B0C0D0E0F";
    for (const auto& [key, plain, enciphered] : std::vector<std::array<std::string, 3>>{
             {zero, counting, "5EBAC6E0054E166819AFF1CC6D346CDB"},
             {counting, zero, "C11F22F20140505084483597E4370F43"},
             {"4706480851E61BE85D74BFB3FD956185", "83A2F8A288641FB9A4E9A5CC2F131C7D",
              "EE54D13EBCAE706D226BC3142CD40D4A"}}) {
        SEED_Engine::RoundKeys roundKeys;
        SEED_Engine::SeedRoundKey(roundKeys, block(key));
        SEED_Engine::Block data = block(enciphered);
        // Deciphers in place: the enciphered block goes in and the plain one must be left in data.
        SEED_Engine::SeedDecrypt(data, roundKeys);
        EXPECT_EQ(data, block(plain));
    }
}

TEST(ImageContainer, RemovesSoundPaddingAndPassesTheRestOnWhole) {
    // Each body is 48 bytes, three blocks, whatever its ending. {3, 3, 3} is sound and leaves 45.
    // {5, 3, 3} claims three bytes but they differ, 0 claims none, and 17 is more than a block, so
    // these three keep all 48.
    for (const auto& [ending, length] :
         std::vector<std::pair<Bytes, std::size_t>>{{Bytes(16, 16), 32},
                                                    {{1}, 47},
                                                    {{3, 3, 3}, 45},
                                                    {{5, 3, 3}, 48},
                                                    {{0}, 48},
                                                    {Bytes(17, 17), 48}}) {
        Bytes body(48 - ending.size(), 'x');
        std::ranges::copy(ending, std::back_inserter(body));
        Bytes file = container(48, body);
        // A byte past the stated length must not reach the picture.
        file.push_back(0xFF);
        body.resize(length);
        EXPECT_EQ(FileSystem::UnpackImage(file), body);
    }
}

TEST(ImageContainer, AnImpossibleLengthGivesNoImage) {
    // The body has 32 bytes. 17 is no whole number of blocks, 48 is more than there is, and
    // 0x7FFFFFF0 is a multiple of 16 that passes the largest int once the 16 bytes of the header
    // are added.
    for (const int length : {0, -16, 17, 48, 0x7FFFFFF0}) {
        EXPECT_THAT(FileSystem::UnpackImage(container(length, Bytes(32, 1))), IsEmpty()) << length;
    }
    EXPECT_THAT(FileSystem::UnpackImage(Bytes(15)), IsEmpty());
}

/// The start of a PNG file that declares a size, and some bytes of what would follow.
Bytes pngDeclaring(std::uint32_t width, std::uint32_t height) {
    // The signature, then the IHDR chunk's length of 13 and its name. Width and height follow with
    // the highest byte first, so 960 becomes 0, 0, 3, 0xC0.
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            file.push_back(static_cast<std::uint8_t>(side >> shift));
        }
    }
    // 64 bytes are four whole blocks, as encipher needs. The last byte is 0, which is no padding,
    // so all 64 come back.
    file.resize(64, 0);
    return file;
}

TEST(ImageContainer, IsReadFromAFileOnlyPastHeadersThatAreSound) {
    const TemporaryDirectory folder;
    const auto unpacked = [&](const Bytes& container) {
        std::ofstream(folder.path / "picture.hig", std::ios::binary) << engine::asText(container);
        std::error_code error;
        std::optional<engine::ReadableFile> file =
            engine::ReadableFile::open(folder.path / "picture.hig", engine::limit::picture, error);
        // A file that can't be opened gives one byte, so it can't pass for a refused picture,
        // which is empty.
        return file ? FileSystem::UnpackImage(*file) : Bytes{1};
    };
    const Bytes sound = container(64, pngDeclaring(960, 2520));
    EXPECT_EQ(unpacked(sound), FileSystem::UnpackImage(sound));
    EXPECT_EQ(unpacked(sound).size(), 64U);
    // In turn: a stated 200 MiB over 64 bytes, too many pixels, no width, a body one block short,
    // and a body of four bytes.
    for (const Bytes& damaged :
         {container(200 << 20, pngDeclaring(16, 16)), container(64, pngDeclaring(5000, 5000)),
          container(64, pngDeclaring(0, 16)), Bytes(sound.begin(), sound.end() - 16),
          Bytes(sound.begin(), sound.begin() + 20)}) {
        EXPECT_THAT(unpacked(damaged), IsEmpty());
    }
}

TEST(Assets, ShortOrMissingDataReadsAsZeros) {
    std::array cells{9, 9, 9};
    // The first two bytes are no cells, 200 stays positive, and the spare 5 is ignored.
    EXPECT_TRUE(FileSystem::UnpackLevel(Bytes{4, 4, 7, 200, 1, 5}, cells));
    EXPECT_THAT(cells, ElementsAre(7, 200, 1));
    // Two cells for three places: the result is all zeros, not 7, 200 and a leftover.
    EXPECT_FALSE(FileSystem::UnpackLevel(Bytes{4, 4, 7, 200}, cells));
    EXPECT_THAT(cells, Each(0));
    EXPECT_EQ(FileSystem::getXMLStr({"a"}, 1), "");
    EXPECT_EQ(FileSystem::getXMLStr({"a"}, -1), "");

    App app(StateId::Logo);
    Bytes buffer;
    std::size_t size = 1;
    FileSystem::LoadFile("nothing", buffer, size);
    // The buffer still holds one zero byte although the size is 0.
    EXPECT_EQ(std::pair(buffer, size), std::pair(Bytes{0}, std::size_t{0}));
    EXPECT_THAT(app.take("missing"), ElementsAre("missing nothing"));

    // The screens show sixteen strings.
    EXPECT_EQ(FileSystem::LoadStringList("Font/play_Str.xml", "play", 16).size(), 16U);
    EXPECT_THAT(app.take("missing"), IsEmpty());
    // One string more than the list has is reported under the file's name.
    FileSystem::LoadStringList("Font/play_Str.xml", "play", 17);
    EXPECT_THAT(app.take("missing"), ElementsAre("missing Font/play_Str.xml"));
}

} // namespace
} // namespace zup::test
