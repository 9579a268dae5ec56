#pragma once

#include "toolkit/Types.h"

#include <vector>

namespace zup {

/// A screen's images in load order, addressed by the screen's own enumeration or by number.
class TextureList {
public:
    template <typename Index> const Texture& operator[](Index index) const {
        return *textures.at(static_cast<std::size_t>(index));
    }

    void push_back(engine::TexturePtr texture) { textures.push_back(std::move(texture)); }
    void clear() { textures.clear(); }
    std::size_t size() const { return textures.size(); }

private:
    std::vector<engine::TexturePtr> textures;
};

} // namespace zup
