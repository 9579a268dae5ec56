// The board and its counter.

#include "games/tile/TileTables.h"
#include "games/tile/ZupTilePlay.h"

namespace zup {
namespace {

using namespace tile;

/// Cells hang from their top left corner and overlap their neighbours on other screen shapes.
constexpr Size cellImage{180, 320};

constexpr float finishFrontRise = 60;
constexpr float finishLabelDrop = 95;

constexpr Place counterPlace{0, 35, anchor::top};
constexpr Place playedRowsPlace{-60, 35, anchor::top};
constexpr Place allRowsPlace{60, 35, anchor::top};

} // namespace

void ZupTilePlay::LoadGameContent() {
    LoadImages(playTex, "", playImages);
    LoadImages(menuTex, "menu/", menuImages);
    LoadLanguageImages(langImages);
}

void ZupTilePlay::DrawPlay() {
    ViewBg();
    // Before the first play the rows lie in one pile, beneath the opaque menu.
    if (gameStatus != GameStatus::None) {
        DrawTileLine();
    }
    // The counter comes last so that passing rows stay beneath it.
    ViewUi();
}

void ZupTilePlay::DrawTileLine() const {
    const float h = RowHeight();
    // Where cells are higher than rows, a row must be drawn before the one below it, also across
    // the seam of the endless ring: or a tap on its overhang would be judged against the other.
    std::size_t first = rowCount - 1;
    // A surplus of up to one pixel does not count as overlap. Without overlap the starting row
    // makes no difference; with it, drawing starts at the smallest y, the topmost row, wherever
    // the ring has put it.
    if (cellImage.height * hLayer->bgScale > h + 1) {
        first = static_cast<std::size_t>(std::ranges::min_element(tileRows, {}, &TileRow::y) -
                                         tileRows.begin());
    }
    for (std::size_t i = 0; i < rowCount; ++i) {
        // Steps down through the indexes, which is down the screen. Adding rowCount first keeps
        // the unsigned sum from dropping below zero: with first 0 and i 1 it gives rowCount - 1.
        const std::size_t line = (first + rowCount - i) % rowCount;
        const float top = TopOf(tileRows[line]);
        if (top >= -h && top <= screenH) {
            DrawRow(line);
        }
    }
    if (!endlessMode && gameStatus == GameStatus::Ready) {
        // If a row is a quarter of the screen high, this is 7/8 of the way down, the middle of the
        // fourth row.
        const Point box{screenW / 2, h * 3 + screenH / 8};
        hLayer->Draw(playTex[Play::LevelBox], box.x, box.y);
        DrawNumber(Record().level, box, {.font = bannerFont});
    }
}

void ZupTilePlay::DrawRow(std::size_t line) const {
    const TileRow& row = tileRows[line];
    for (int lane = 0; lane < laneCount; ++lane) {
        DrawCell(playTex[Play::Cell], lane, TopOf(row));
        if (lane == row.lane) {
            DrawBlackTile(line);
        }
        // Drawn after the plain cell and any black tile, so the mark covers them while the blink
        // is on.
        if (lane == row.wrongLane && BlinkShown()) {
            DrawCell(playTex[Play::WrongCell], lane, TopOf(row));
        }
    }
    if (!endlessMode && line == 0) {
        for (int lane = 0; lane < laneCount; ++lane) {
            // These cells lie one row below row 0, so when that row has left the foot of the
            // screen and is skipped, they are out of sight as well.
            DrawCell(playTex[Play::StartCell], lane, (row.y + RowHeight()) + scrollOffset);
        }
    }
    if (!endlessMode && line == rowCount - 1) {
        DrawFinishBanner(TopOf(row));
    }
}

void ZupTilePlay::DrawBlackTile(std::size_t line) const {
    const TileRow& row = tileRows[line];
    if (row.touched) {
        DrawCell(playTex[Play::PlayedTile], row.lane, TopOf(row));
        return;
    }
    // An untouched tile is hidden once play is over. After a rewind the tile at nextLine blinks,
    // while the others stay solid.
    const bool over = gameStatus == GameStatus::Cleared || gameStatus == GameStatus::Ended;
    const bool missed = gameStatus == GameStatus::Rewound && line == nextLine;
    if (!over && (!missed || BlinkShown())) {
        DrawCell(playTex[Play::BlackTile], row.lane, TopOf(row));
    }
    // Marks the tile to tap first, at a fresh start and after a resume. A touched tile has already
    // returned above.
    if (line == nextLine && (gameStatus == GameStatus::Ready || gameStatus == GameStatus::Resume)) {
        hLayer->DrawBg(langTex[Lang::Start],
                       static_cast<float>(row.lane) * LaneWidth() + screenW / 8,
                       TopOf(row) + screenH / 8);
    }
}

void ZupTilePlay::DrawCell(const Texture& texture, int lane, float top) const {
    // Moves from the cell's top left corner to its centre: with bgScale 1, lane 0 and top 0 that
    // is 90 across and 160 down.
    hLayer->DrawBg(texture,
                   static_cast<float>(lane) * LaneWidth() + cellImage.width / 2 * hLayer->bgScale,
                   top + cellImage.height / 2 * hLayer->bgScale);
}

void ZupTilePlay::DrawFinishBanner(float top) const {
    // The banner is centred one row height above the top edge of the last row, so it scrolls in
    // behind that row.
    const Point banner{screenW / 2, top - RowHeight()};
    hLayer->Draw(playTex[Play::FinishBack], banner.x, banner.y);
    hLayer->Draw(playTex[Play::FinishFront], banner.x, banner.y - finishFrontRise * scale);
    // While a pause popup is on, both panels stay but the number or label is left out.
    if (pause.on) {
        return;
    }
    const Point label{banner.x, banner.y + finishLabelDrop * scale};
    // Names the level that follows: a record at level 4 shows 5. At lastTileLevel there is no next
    // number, so the finish label takes its place.
    if (Record().level < UserData::lastTileLevel) {
        DrawNumber(Record().level + 1, label, {.font = bannerFont});
    } else {
        hLayer->Draw(langTex[Lang::Finish], label.x, label.y);
    }
}

void ZupTilePlay::ViewUi() const {
    if (endlessMode) {
        DrawAt(playTex[Play::ScoreBox], counterPlace);
        DrawNumber(score, At(counterPlace), {.font = counterFont});
    } else {
        DrawAt(playTex[Play::CounterBox], counterPlace);
        // Rows are indexed from 0, so the index of the next row equals the number of rows before
        // it: 0 at the start, 7 when row 7 is due.
        DrawNumber(static_cast<int>(nextLine), At(playedRowsPlace), {.font = counterFont});
        DrawNumber(rowCount, At(allRowsPlace), {.font = counterFont});
    }
}

} // namespace zup
