#pragma once

#include "engine/Files.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zup {

enum class Language : std::uint8_t { Other = 0, Korean = 1, Japanese = 2 };

/// The folder of a language's pictures, under a game's "language/".
std::string_view LanguageFolder(Language language);

/// Sibling games share a slot.
enum class RecordSlot : std::uint8_t { Tile, Doppel, Bird, Robot, Unused, Diet, Soldier, Run };

struct GameRecord {
    static constexpr float startingEra = 1000;

    bool noAds = false;
    int maxLevel = 1;
    int totalScore = 0;
    int playCount = 0;
    int noAdsPlayCount = 0;
    int bestScore = 0;

    // Not saved.
    int level = 1;
    float era = startingEra;
};

/// Everything that the application remembers.
class UserData {
public:
    static constexpr std::string_view fileName = "mgdata.hdt";
    static constexpr int lastTileLevel = 10;

    /// Loads the save file, or starts a new one.
    void Init();

    /// False, with nothing changed, for a file that is short or of another version.
    bool Load();
    void Save();

    bool Decode(engine::ByteView file);
    engine::Bytes Encode() const;

    GameRecord& Record(RecordSlot slot) { return records[static_cast<std::size_t>(slot)]; }

    int saveVersion = 0;
    bool bgmOff = false;
    bool effectOff = false;
    std::array<GameRecord, 8> records;

    // Kept only while the application runs.
    int interstitialCount = 0;       ///< ends of a play since the last interstitial
    int noContinueCount = 0;         ///< lost plays without an offer since the last video
    bool interstitialLoaded = false; ///< one was requested and not yet shown
    Language language = Language::Other;

private:
    /// Until this is set, the file's name may belong to something that must not be overwritten.
    bool ownsFile = false;
};

} // namespace zup
