#pragma once

#include "games/shell/MiniGame.h"

#include <array>

namespace zup {

struct TileRow {
    static constexpr int none = -1;

    bool touched = false;
    int lane = 0;         ///< of the black tile
    int wrongLane = none; ///< of a wrong tap on this row
    int note = none;
    float y = 0; ///< top edge, not counting the scroll offset
};

/// Piano tiles: rows scroll down, and a tap on each row's black tile in turn plays the melody.
/// A level is fifty rows; the endless mode turns them as a ring and refills a third at a time.
class ZupTilePlay final : public MiniGame {
public:
    static constexpr std::size_t rowCount = 50;
    static constexpr int laneCount = 4;
    static constexpr int fileCount = 9;

    ZupTilePlay();

    std::span<const TileRow> Rows() const { return tileRows; }
    std::size_t NextLine() const { return nextLine; }
    float Speed() const { return speed; }
    float RowHeight() const { return screenH / 4; }
    float LaneWidth() const { return screenW / laneCount; }
    float ScrollOffset() const { return scrollOffset; }
    float TopOf(const TileRow& row) const { return row.y + scrollOffset; }

private:
    enum class Tap { WrongLane, RightLane, Nothing };

    // ZupTilePlay.cpp: the rules.
    void NewPlay() override;
    void StepPlay() override;
    void TouchPlay(int id, Point point, TouchPhase phase) override;
    void RestorePlay() override { ClearWrongMark(); }
    void BeforeGameOver() override { ClearWrongMark(); }

    void StartDataSet();
    void StartDataSet_2();
    void LayOutRows();
    void StartBoard(float startSpeed);
    void loadMapData();
    void loadMapData_2(int file);
    void LoadNextFile();
    int GetNowUseFile(std::size_t partsLoaded) const;
    void TakeNotes(std::span<TileRow> rows, std::size_t firstFromEnd) const;
    std::span<TileRow> PartOfRing(std::size_t part);
    void ResetPianoTile();

    void MoveTileLine();
    void StepRows();
    void LeaveScreen(std::size_t line);
    void RewindBoard();
    bool IsBelowScreen(const TileRow& row) const;

    std::size_t GetTouchLine(Point point) const;
    Tap GetTouchTile(Point point, std::size_t line);
    void PlayNextRow();
    void PlayPiano(int note) const;
    void ClearWrongMark() { tileRows[failLine].wrongLane = TileRow::none; }
    void GameClear();

    // TileDrawing.cpp
    void LoadGameContent() override;
    void DrawPlay() override;
    void ViewBg() const {}
    void DrawTileLine() const;
    void DrawRow(std::size_t line) const;
    void DrawBlackTile(std::size_t line) const;
    void DrawCell(const Texture& texture, int lane, float top) const;
    void DrawFinishBanner(float top) const;
    void ViewUi() const;

    // TilePopups.cpp
    void InitPause() override;
    void ViewPause() override;
    void TouchPause(Point point, TouchPhase phase) override;
    void OnButton(MenuButton role) override;
    void InitMenuPopup() override;
    void ViewMenuPopup() override;
    void TouchMenuPopup(Point point, TouchPhase phase) override;
    bool CloseMenuOverlay() override;
    void OpenLevePopup();
    void CloseLevePopup();
    void ViewLevelPopup() const;
    void InitResultPopup() override;
    void ViewResultPopup() override;
    void InitGameClearPopup() { SwitchButtons({MenuButton::ClearToMenu}, true); }
    void ViewGameClearPopup() const { ViewLevelOutcome(); }
    void TouchGameClearPopup(Point point, TouchPhase phase) {
        ClickFirst({MenuButton::ClearToMenu}, point, phase);
    }
    void ViewWidePanel() const;
    void ViewLevelOutcome() const;

    TextureList playTex;

    std::array<TileRow, rowCount> tileRows{};
    std::array<int, rowCount * laneCount> mapCells{};
    float speed = 0;
    float scrollOffset = 0; ///< since the last whole-row step
    bool scrolling = false;
    std::size_t nextLine = 0;
    std::size_t failLine = 0;

    bool endlessMode = false;
    bool levelPopupOpen = false;
    std::size_t partCounter = 0; ///< parts of the ring loaded so far in this play
    int fileNo = 0;
    std::array<bool, fileCount> fileUsed{};
};

} // namespace zup
