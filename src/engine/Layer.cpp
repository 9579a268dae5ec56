#include "engine/Layer.h"

namespace engine {

bool Layer::OnBuild() {
    // More than any screen draws, so that no tick allocates.
    frame.reserve(1024);
    kept.reserve(8);
    return true;
}

void Layer::add(const Sprite& sprite) {
    auto place = frame.end();
    while (place != frame.begin() && std::prev(place)->zOrder > sprite.zOrder) {
        --place;
    }
    frame.insert(place, sprite);
}

void Layer::removeAllSprites() {
    frame.clear();
    kept.clear();
}

} // namespace engine
