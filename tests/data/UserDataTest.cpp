/*
 * Checks the save file byte by byte: what a new one holds, how fields are read and written back,
 * and what happens to a file that can't be used. The fixture shares one folder between the App and
 * a WritableDirectory, so a test can plant a file, call Init as a new start would, and read back
 * what is on disk. An unusable file is moved aside under a free name before a new one takes its
 * place.
 */
#include "support/App.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace zup::test {
namespace {

namespace fs = std::filesystem;
using engine::Bytes;

const std::string saveName = "mgdata.hdt";

// 22 bytes of header and eight records of 21 bytes make 190. Bytes 20 and 21 are the music and
// effect switches, where 1 means on. A record starts with a switch that is 0 when noAds is set,
// then the level.
Bytes newFile() {
    Bytes file{'H', 'O', 'P', 'K', 'H', 'T', 'U', 'D', 1, 0, 0, 0x41, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1};
    file.resize(190);
    for (std::size_t slot = 0; slot < 8; ++slot) {
        file[22 + 21 * slot] = file[23 + 21 * slot] = 1;
    }
    return file;
}

class UserDataTest : public testing::Test {
protected:
    UserData& restartWith(const Bytes& file) {
        files.write(saveName, file);
        App::userData().Init();
        return App::userData();
    }

    // The order matters: the folder must exist before the App saves into it, and is destroyed
    // after the App.
    TemporaryDirectory folder;
    engine::WritableDirectory files{folder.path / "made/on/demand"};
    App app{StateId::Logo, {.dataDir = folder.path / "made/on/demand"}};
};

TEST_F(UserDataTest, ANewFileIsWrittenAtOnce) {
    EXPECT_EQ(files.read(saveName, engine::limit::save), newFile());
}

TEST_F(UserDataTest, EveryFieldIsReadFromItsPlaceAndWrittenBack) {
    Bytes file = newFile();
    file[20] = 0;
    // Record 4 starts at 22 + 4 * 21 = 106. After the switch come five integers, lowest byte
    // first: level 7, total score -1, play count 1 + 2 * 256 = 513, then 3, and a best score of 1
    // << 24. The level fills both maxLevel and level.
    const Bytes slot4{0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 1};
    std::ranges::copy(slot4, file.begin() + 106);
    Bytes lenient = file;
    // A wrong first letter, a switch that is neither 0 nor 1, and 60 extra bytes are accepted.
    // Saving puts the usual values back, so the result equals file and not lenient.
    lenient[0] = 'X';
    lenient[21] = 0x7F;
    lenient.resize(250, 0xEE);

    UserData& data = restartWith(lenient);
    const GameRecord& record = data.records[4];
    EXPECT_TRUE(data.bgmOff && !data.effectOff && record.noAds);
    EXPECT_EQ(std::tuple(record.maxLevel, record.level, record.totalScore, record.playCount,
                         record.noAdsPlayCount, record.bestScore),
              std::tuple(7, 7, -1, 513, 3, 1 << 24));
    data.Save();
    EXPECT_EQ(files.read(saveName, engine::limit::save), file);
}

TEST_F(UserDataTest, LevelsThatCannotBePlayedAreBroughtIntoRange) {
    Bytes file = newFile();
    // Bytes 23 and 44 are the levels of records 0 and 1. A stored 11 becomes 10 in the first but
    // stays 11 in the second, and 0 becomes 1 in both.
    for (const auto& [stored, tile, doppel] : {std::array{0, 1, 1}, {10, 10, 10}, {11, 10, 11}}) {
        file[23] = file[44] = static_cast<std::uint8_t>(stored);
        const UserData& data = restartWith(file);
        EXPECT_EQ(std::pair(data.records[0].level, data.records[1].level), std::pair(tile, doppel));
    }
}

TEST_F(UserDataTest, UnusableFilesAreSetAsideWithoutReplacingEachOther) {
    Bytes otherVersion = newFile();
    otherVersion[16] = 1;
    Bytes cut = newFile();
    cut.pop_back();
    // Saves are small: a larger file is never read.
    Bytes large = newFile();
    large.resize(engine::limit::save + 1);
    const std::vector<std::pair<Bytes, std::string>> cases{
        {otherVersion, ".bak"}, {cut, ".bak.1"}, {{}, ".bak.2"}, {large, ".bak.3"}};
    for (const auto& test : cases) {
        restartWith(test.first);
        EXPECT_EQ(files.read(saveName, engine::limit::save), newFile());
    }
    // Compared only after all four restarts, so a later backup that replaced an earlier one would
    // show. The file's own size is the limit, because the large one is over the save limit.
    for (const auto& [file, ending] : cases) {
        EXPECT_EQ(files.read(saveName + ending, file.size()), file);
    }
}

TEST_F(UserDataTest, AnUnreadableFileInAReadOnlyFolderIsNeverOverwritten) {
    const fs::path data = folder.path / "made/on/demand";
    const Bytes earned = Bytes(190, 9);
    files.write(saveName, earned);
    fs::permissions(folder.path, fs::perms::all);
    fs::permissions(data / saveName, fs::perms::none);
    const auto playAsSomebodyElse = [&] {
        // Permissions don't bind root.
        constexpr uid_t nobody = 65534;
        if (::getuid() == 0 &&
            (::chown(data.c_str(), nobody, nobody) != 0 || ::setuid(nobody) != 0)) {
            std::_Exit(1);
        }
        // Renaming needs write access to the folder, not to the file. Without it, Init can neither
        // read the save nor move it; once it is back, Save moves the unread file aside and writes
        // a new one.
        fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
        App::userData().Init();
        fs::permissions(data, fs::perms::owner_all);
        App::userData().Save();
        // Ends the child without destructors, which would remove the folder that the parent still
        // checks.
        std::_Exit(0);
    };
    EXPECT_EXIT(playAsSomebodyElse(), testing::ExitedWithCode(0), "nothing is saved.*set aside as");
    fs::permissions(data / (saveName + ".bak"), fs::perms::owner_all);
    EXPECT_EQ(files.read(saveName + ".bak", engine::limit::save), earned);
    EXPECT_EQ(files.read(saveName, engine::limit::save), newFile());
}

} // namespace
} // namespace zup::test
