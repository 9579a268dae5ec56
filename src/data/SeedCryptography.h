#pragma once

#include "data/SEED_Engine.h"
#include "engine/Files.h"

namespace zup {

/// The key of all packed images: the build setting ZUP_ASSET_KEY.
extern const SEED_Engine::Block pbUserKey;

/// SEED in CBC mode from a zero initial vector, with PKCS#7 padding.
class SeedCryptography {
public:
    static void XorBYTE(SEED_Engine::Block& block, const SEED_Engine::Block& other);

    /// Deciphers the whole blocks of `input` into `output` and returns the length without the
    /// padding. Data whose padding does not check out is passed on whole.
    static std::size_t Decrypt(engine::Bytes& output, engine::ByteView input);
};

} // namespace zup
