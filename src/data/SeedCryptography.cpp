/*
 * Deciphers data with a key fixed at build time. Each call expands the round keys once, then runs
 * through the blocks in order, because each needs the enciphered one before it, and measures the
 * padding last.
 */
#include "data/SeedCryptography.h"

#include <algorithm>
#include <string_view>

namespace zup {
namespace {

constexpr std::size_t blockSize = SEED_Engine::blockSize;

// Two digits make a byte, high half first: "3f" gives 3, then 3 * 16 + 15 = 63.
consteval SEED_Engine::Block keyFromHex(std::string_view hex) {
    SEED_Engine::Block key{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const int digit = hex[i] <= '9' ? hex[i] - '0' : (hex[i] | 0x20) - 'a' + 10;
        key[i / 2] = static_cast<std::uint8_t>(key[i / 2] * 16 + digit);
    }
    return key;
}

// The last byte names the count, and that many trailing bytes must all repeat it: an ending of 3,
// 3, 3 gives 3, while 7, 3, 3 gives 0.
std::size_t paddingLength(engine::ByteView plain) {
    const std::uint8_t count = plain.empty() ? 0 : plain.back();
    if (count > blockSize) {
        return 0;
    }
    return std::ranges::count(plain.last(count), count) == count ? count : 0;
}

} // namespace

const SEED_Engine::Block pbUserKey = keyFromHex(ZUP_ASSET_KEY);

void SeedCryptography::XorBYTE(SEED_Engine::Block& block, const SEED_Engine::Block& other) {
    for (std::size_t i = 0; i < blockSize; ++i) {
        block[i] ^= other[i];
    }
}

std::size_t SeedCryptography::Decrypt(engine::Bytes& output, engine::ByteView input) {
    // A partial block at the end is dropped: 37 bytes give 32. `input` must not view `output`,
    // which is overwritten here before it is read.
    output.assign(input.size() - input.size() % blockSize, 0);
    SEED_Engine::RoundKeys roundKeys;
    SEED_Engine::SeedRoundKey(roundKeys, pbUserKey);

    SEED_Engine::Block chain{};
    for (std::size_t offset = 0; offset < output.size(); offset += blockSize) {
        SEED_Engine::Block enciphered;
        std::copy_n(input.data() + offset, blockSize, enciphered.data());
        SEED_Engine::Block block = enciphered;
        SEED_Engine::SeedDecrypt(block, roundKeys);
        XorBYTE(block, chain);
        std::ranges::copy(block, output.data() + offset);
        // The next block is mixed with this one's enciphered form, hence the copy kept from before
        // deciphering.
        chain = enciphered;
    }
    return output.size() - paddingLength(output);
}

} // namespace zup
