#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zup {

/// The SEED block cipher of RFC 4269, deciphering only.
class SEED_Engine {
public:
    static constexpr std::size_t blockSize = 16;
    static constexpr std::size_t rounds = 16;

    using Block = std::array<std::uint8_t, blockSize>;
    using RoundKeys = std::array<std::uint32_t, 2 * rounds>;

    static void SeedRoundKey(RoundKeys& roundKeys, const Block& key);
    static void SeedDecrypt(Block& block, const RoundKeys& roundKeys);
};

} // namespace zup
