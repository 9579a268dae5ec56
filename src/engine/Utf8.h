#pragma once

#include <string_view>

namespace engine {

constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The bytes of the first character of a UTF-8 text that is not empty.
constexpr std::string_view firstCharacter(std::string_view text) {
    std::size_t length = 1;
    while (length < text.size() && isContinuationByte(text[length])) {
        ++length;
    }
    return text.substr(0, length);
}

/// As many whole characters of a UTF-8 text as fit into `bytes`.
constexpr std::string_view cutToFit(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && isContinuationByte(text[bytes])) {
        --bytes;
    }
    return text.substr(0, bytes);
}

} // namespace engine
