#pragma once

#include "engine/Image.h"
#include "engine/Layer.h"
#include "toolkit/TextureList.h"
#include "toolkit/Types.h"

#include <string_view>
#include <vector>

namespace zup {

/// The one drawing service. A position is an image's centre in design units with y down. Callers
/// multiply their own lengths by `scale`; HLayer multiplies only the sprite's scale factor.
/// Later calls draw over earlier ones, and nothing survives into the next tick.
class HLayer {
public:
    static constexpr int normalZ = 1;

    void Init(engine::Layer& layer);
    void initFlicker();
    void Dispose() {}

    // Textures. A missing or damaged image still takes its place, as a texture that draws nothing.

    static void Load_Texture(TextureList& list, std::string_view path);
    static void Load_Texture(engine::TexturePtr& texture, std::string_view path);
    static void Dispose_Texture(TextureList& list) { list.clear(); }
    static void Dispose_Texture(engine::TexturePtr& texture) { texture.reset(); }
    static void Load_Image(std::vector<engine::Image>& list, engine::ByteView encoded);

    // What the screens draw with.

    void Draw(const Texture& texture, float x, float y, Rect source = wholeImage, float s = 1,
              bool flipX = false, int zOrder = normalZ);

    /// Scaled so that a picture of the design resolution covers the screen.
    void DrawBg(const Texture& texture, float x, float y, Rect source = wholeImage, float s = 1,
                bool flipX = false);

    void Alpha_Effect(const Texture& texture, float x, float y, Rect source, float rotation,
                      float opacity = 255, float s = 1, bool flipX = false, bool additive = false,
                      int zOrder = normalZ);

    /// A `size` of 1 is 50 points. Text wraps in a box wider than 1. Alignment: -1 left,
    /// 0 centre, anything else right.
    void DrawTTFFont(std::string_view text, float x, float y, float size, Size box, Color3 colour,
                     int alignment = 0);

    /// Kind 0, the only one, is additive.
    static engine::BlendFunction Blend_State(int kind);

    // Further effects.

    void DrawImage(const engine::Image& image, float x, float y, Rect source, float s);

    /// Tints only when none of red, green and blue is 255.
    void DrawSetColor(const Texture& texture, float x, float y, Rect source, float s,
                      Color4 colour);
    void Push_Effect(const Texture& texture, float x, float y, Rect source, float rotation,
                     float opacity, float s);

    /// At scale `s` alone.
    void Real_Size(const Texture& texture, float x, float y, Rect source, float s, int opacity,
                   bool flipX);

    /// Smaller towards the top edge, as if further away.
    void Scale_Effect(const Texture& texture, float x, float y, Rect source, bool flag,
                      int opacity);

    /// The source rectangle gives the line its length and thickness.
    void Line_Draw(const Texture& texture, int x, int y, Rect source, float rotation,
                   Color3 colour);

    /// Shown for 25 calls, hidden for 25; all calls share the count.
    void Flicker_Effect(const Texture& texture, int x, int y);

    /// At scale `s` alone, over the ordinary sprites.
    void View_Block(const Texture& texture, float x, float y, Rect source, float s, float rotation,
                    bool flipX);

    /// A sprite at `spriteScale` as it stands, for the caller to finish and add to `gameLayer`.
    engine::Sprite MakeSprite(const Texture& texture, float x, float y, Rect source,
                              float spriteScale) const;

    engine::Layer* gameLayer = nullptr;
    float screenW = 0;
    float screenH = 0;
    float scale = 0;   ///< fits the design resolution into the screen
    float bgScale = 0; ///< covers the screen with the design resolution

private:
    static engine::TexturePtr ConvertTexture(std::string_view path);

    int flickerTick = 0;
    int flickerOpacity = 0;
};

} // namespace zup
