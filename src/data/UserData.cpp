/*
 * Keeps the player's settings and records in a fixed binary layout. Init resets everything, loads
 * the file and writes a fresh one if that fails. Encode and Decode walk the same fields in the
 * same order, so a change to one needs the same change in the other.
 */
#include "data/UserData.h"

#include "data/FileSystem.h"

#include <algorithm>

namespace zup {
namespace {

// 16 header bytes, a version of 4, two flags of 1, and eight records of 21 (a flag and five
// integers): 16 + 4 + 2 + 168 = 190.
constexpr std::size_t fileSize = 190;

/// A record's numbers in file order, after its `noAds`.
constexpr std::array savedNumbers{&GameRecord::maxLevel, &GameRecord::totalScore,
                                  &GameRecord::playCount, &GameRecord::noAdsPlayCount,
                                  &GameRecord::bestScore};

} // namespace

std::string_view LanguageFolder(Language language) {
    switch (language) {
    case Language::Korean: return "Korean";
    case Language::Japanese: return "Japanese";
    case Language::Other: break;
    }
    return "English";
}

void UserData::Init() {
    *this = {};
    // Read once: a missing file decodes as nothing, like a damaged one, and is then made.
    ownsFile = Load();
    if (!ownsFile) {
        Save();
    }
    // The current level isn't saved, so each game starts at the highest one reached, as Decode has
    // already limited it.
    for (GameRecord& record : records) {
        record.level = record.maxLevel;
    }
}

bool UserData::Load() {
    Bytes file;
    FileSystem::LoadData(fileName, file);
    return Decode(file);
}

// Until the name is owned, each call first tries to move the old file away, and writes nothing if
// that fails. Once owned, the file is simply overwritten.
void UserData::Save() {
    ownsFile = ownsFile || FileSystem::SetAside(fileName);
    if (ownsFile) {
        FileSystem::SaveData(fileName, Encode());
    }
}

bool UserData::Decode(ByteView file) {
    std::size_t position = FileSystem::saveHeaderSize;
    // The length is checked before anything is read, so zeros from past the end can't pass for
    // saved values. The header's content is not looked at.
    if (file.size() < fileSize || FileSystem::GetInt(file, position) != saveVersion) {
        return false;
    }
    bgmOff = FileSystem::GetBool(file, position);
    effectOff = FileSystem::GetBool(file, position);
    for (GameRecord& record : records) {
        record.noAds = FileSystem::GetBool(file, position);
        for (const auto number : savedNumbers) {
            record.*number = FileSystem::GetInt(file, position);
        }
    }
    // The first names a level file; the second multiplies every score.
    int& tileLevel = Record(RecordSlot::Tile).maxLevel;
    // A stored 0 becomes 1, and 14 becomes 10.
    tileLevel = std::clamp(tileLevel, 1, lastTileLevel);
    int& doppelLevel = Record(RecordSlot::Doppel).maxLevel;
    doppelLevel = std::max(doppelLevel, 1);
    return true;
}

Bytes UserData::Encode() const {
    Bytes file(fileSize);
    FileSystem::SetHeader(file);
    std::size_t position = FileSystem::saveHeaderSize;
    FileSystem::SetInt(saveVersion, file, position);
    FileSystem::SetBool(bgmOff, file, position);
    FileSystem::SetBool(effectOff, file, position);
    for (const GameRecord& record : records) {
        FileSystem::SetBool(record.noAds, file, position);
        for (const auto number : savedNumbers) {
            FileSystem::SetInt(record.*number, file, position);
        }
    }
    return file;
}

} // namespace zup
