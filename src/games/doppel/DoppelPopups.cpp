// The menu and the result, both on a ground of floor tiles.

#include "games/doppel/DoppelPlay.h"

namespace zup::doppel {

void DoppelPlay::ViewMenuPopup() {
    // The ground goes over this one layer, and the gaps in the ground let it show. Half a spacing
    // puts its centre at 640 where layers are 1280 apart.
    DrawBackgroundLayer(variant.background.layerSpacing / 2 * scale);
    ViewPopupGround(variant.menu.groundTop);
    DrawAt(langTex[Lang::Title], variant.menu.title);
    if (variant.menu.scene) {
        DrawAt(*variant.menu.scene);
    }
    ViewMenuButtons();
}

void DoppelPlay::ViewResultPopup() {
    const ResultLayout& layout = variant.result;
    // No top rows are given, so the ground has no gaps.
    ViewPopupGround({});
    DrawAt(menuTex[Menu::ResultBox], layout.box);
    DrawAt(menuTex[newBest ? layout.newBestPicture : Menu::Dazed], layout.picture);
    ViewScoreLine(layout.scoreLine, score);
    ViewRecordLines();
    ViewResultButtons();
}

void DoppelPlay::ViewPopupGround(std::span<const std::string_view> topRows) const {
    const float rowH = board.RowH();
    for (std::size_t row = 0; row < variant.board.rowsOnScreen; ++row) {
        const float y = rowH / 2 + static_cast<float>(row) * rowH;
        for (std::size_t column = 0; column < variant.board.columns; ++column) {
            // Each string must be as long as the board is wide, since the index is not checked.
            const char tile = row < topRows.size() ? topRows[row][column] : '.';
            if (tile != '#') {
                // With rows 200 high a 'v' in the top row is centred at 200. The row below is
                // drawn later and covers its lower half.
                DrawGround(Bg::Floor, board.ColumnX(column), tile == 'v' ? y + rowH / 2 : y);
            }
        }
    }
}

} // namespace zup::doppel
