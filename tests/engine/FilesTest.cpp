/*
 * Checks that saves are whole or not there at all, whatever stands in the folder, whoever else
 * writes and whenever the writer dies. Most tests make a temporary folder, disturb it, save
 * through WritableDirectory and then look at the files themselves. Numbered saves from save() are
 * recognised by numberOf(), which tells a whole one from a mixture. Work that might hang, or that
 * changes limits of the process, runs in a child process, and OddFileSystem swaps single system
 * calls to bring about failures that a real disk seldom gives.
 */
#include "desktop/Environment.h"
#include "engine/SystemCalls.h"
#include "support/App.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using zup::test::contentOf;
using zup::test::TemporaryDirectory;

/// Save number `n`: 190 bytes, every one of them telling which save they belong to, so that a
/// file put together from two saves shows.
Bytes save(std::uint32_t n) {
    // The first four bytes hold the number, lowest byte first, and the rest repeat it modulo 251.
    // Save 300 thus begins 44, 1, 0, 0 and goes on with 49s. Neighbouring numbers differ in every
    // filler byte, so a mixture of two successive saves can't pass for either.
    Bytes file(190, static_cast<std::uint8_t>(n % 251));
    for (std::size_t byte = 0; byte < 4; ++byte) {
        file[byte] = static_cast<std::uint8_t>(n >> (8 * byte));
    }
    return file;
}

/// The number of a whole save, or nothing for anything else.
std::optional<std::uint32_t> numberOf(const std::optional<Bytes>& file) {
    if (!file || file->size() != 190) {
        return std::nullopt;
    }
    std::uint32_t n = 0;
    for (std::size_t byte = 0; byte < 4; ++byte) {
        n |= std::uint32_t{(*file)[byte]} << (8 * byte);
    }
    // Building the save again and comparing all of it checks the filler too, so a right number
    // over another save's bytes counts as nothing.
    return save(n) == *file ? std::optional(n) : std::nullopt;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directories are listed in no fixed order, so the names are sorted before tests compare them.
    std::ranges::sort(names);
    return names;
}

enum class Kind { LinkOut, HardLinkOut, Fifo, Folder, Socket };

/// Puts something hostile at `path`; a link leads to `outside`.
void plant(Kind kind, const fs::path& path, const fs::path& outside) {
    switch (kind) {
    case Kind::LinkOut: fs::create_symlink(outside, path); break;
    case Kind::HardLinkOut: fs::create_hard_link(outside, path); break;
    case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
    case Kind::Folder: fs::create_directory(path); break;
    case Kind::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // One byte less than the array is copied, so the last zero stays and ends the path. It is
        // bind that makes the socket's file, and closing the descriptor leaves that file in place.
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
        break;
    }
    }
}

/// Runs `work` in a child that is killed if it waits for more than a few seconds, and expects it
/// to end with `true`.
void expectPromptly(const std::function<bool()>& work) {
    // The alarm's signal kills a child that hangs, which then fails the expected exit code. _Exit
    // skips destructors, so the child doesn't delete the temporary folder that the parent still
    // uses. Changes to files outlast the child, but changes to variables don't reach the parent.
    EXPECT_EXIT(
        {
            ::alarm(10);
            std::_Exit(work() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(WritableDirectory, WritesNothingOutsideAndWaitsForNothingWhateverStandsAtItsNames) {
    // `saves` tells whether the write should succeed. Only a folder at the final name prevents it,
    // since a file can't be renamed over a directory; a link, pipe or socket there is simply
    // replaced.
    struct Case {
        Kind kind;
        std::string at;
        bool saves;
    };
    // The first four are what saves once wrote through.
    const std::vector<Case> cases{
        {Kind::LinkOut, "save.tmp", true}, {Kind::HardLinkOut, "save.tmp", true},
        {Kind::Fifo, "save.tmp", true},    {Kind::Folder, "save.tmp", true},
        {Kind::Fifo, ".save.tmp", true},   {Kind::LinkOut, "save", true},
        {Kind::HardLinkOut, "save", true}, {Kind::Fifo, "save", true},
        {Kind::Socket, "save", true},      {Kind::Folder, "save", false},
    };
    for (const Case& planted : cases) {
        const Kind kind = planted.kind;
        const std::string& at = planted.at;
        const bool saves = planted.saves;
        SCOPED_TRACE(at + " " + std::to_string(static_cast<int>(kind)));
        const TemporaryDirectory root;
        const fs::path folder = root.path / "data";
        const fs::path outside = root.path / "precious";
        std::ofstream(outside) << "keep me";
        fs::create_directory(folder);
        plant(kind, folder / at, outside);
        const WritableDirectory directory(folder);

        expectPromptly([&] { return directory.write("save", save(7)) == saves; });
        EXPECT_EQ(contentOf(outside), "keep me");
        EXPECT_EQ(fs::status(outside).type(), fs::file_type::regular);
        if (saves) {
            // symlink_status looks at the entry itself. Plain status would follow a link that is
            // still there and report the regular file outside as a success.
            EXPECT_EQ(fs::symlink_status(folder / "save").type(), fs::file_type::regular);
            EXPECT_EQ(numberOf(directory.read("save", limit::save)), 7U);
        }
        // A successful save replaces only what stood at its own name. Anything planted at another
        // name, and the folder that made the save fail, must still be there.
        if (at != "save" || !saves) {
            EXPECT_TRUE(fs::exists(fs::symlink_status(folder / at))) << "what was there stays";
        }
        // Reading whatever stands there never waits either.
        expectPromptly([&] {
            directory.read(at, limit::save);
            return true;
        });
    }
}

/// Even at the very name that a save would take, what stands there is neither written through
/// nor opened: the save takes another name.
TEST(WritableDirectory, NeverOpensWhatStandsAtATemporaryName) {
    for (const Kind kind : {Kind::LinkOut, Kind::HardLinkOut, Kind::Fifo, Kind::Folder}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const TemporaryDirectory root;
        const fs::path folder = root.path / "data";
        const fs::path outside = root.path / "precious";
        std::ofstream(outside) << "keep me";
        fs::create_directory(folder);
        constexpr std::string_view taken = "0123456789abcdef";
        plant(kind, folder / (".zup.save." + std::string(taken) + ".tmp"), outside);
        std::vector<std::string> names{std::string(taken), "fedcba9876543210"};
        // The third argument supplies the changing part of temporary names. The first answer meets
        // the planted entry and the second is free. There are only two, so a third request would
        // read from an empty list.
        const WritableDirectory directory(folder, WritableDirectory::Access::ReadWrite, [&] {
            std::string next = names.front();
            names.erase(names.begin());
            return next;
        });

        expectPromptly([&] { return directory.write("save", save(3)); });
        EXPECT_EQ(contentOf(outside), "keep me");
        EXPECT_EQ(numberOf(directory.read("save", limit::save)), 3U);
    }
}

TEST(WritableDirectory, ReadsNothingLargerThanItsLimit) {
    const TemporaryDirectory folder;
    const WritableDirectory directory(folder.path);
    // The limit itself is still allowed: 357 bytes pass a limit of 357 and 358 don't. An empty
    // file is read as an empty value, which differs from no value.
    for (const auto& [size, limit, read] :
         std::vector<std::tuple<std::size_t, std::uintmax_t, bool>>{
             {357, 357, true},
             {358, 357, false},
             {0, 0, true},
             {limit::save + 1, limit::save, false},
         }) {
        std::ofstream(folder.path / "file") << "";
        fs::resize_file(folder.path / "file", size);
        EXPECT_EQ(directory.read("file", limit).has_value(), read) << size << " over " << limit;
    }
}

TEST(WritableDirectory, AFailedSaveIsOneLineAndLeavesTheOldFileAndNoLitter) {
    const TemporaryDirectory folder;
    const WritableDirectory directory(folder.path);
    directory.write("save", Bytes{1, 2, 3});
    const auto saveWithoutRoom = [&] {
        // Writing past 1000 bytes normally ends the process with SIGXFSZ; with the signal ignored,
        // the call fails with an error instead, as on a full disk. The 2000 bytes can therefore
        // only be written in part. Both settings would last for the rest of the process, so they
        // are made in a child.
        const rlimit room{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &room);
        std::_Exit(directory.write("save", Bytes(2000)) ? 1 : 0);
    };
    // Exit code 0 means that the write reported failure, and the pattern allows just one line of
    // output.
    EXPECT_EXIT(saveWithoutRoom(), testing::ExitedWithCode(0), "^zup: could not save [^\n]*\n$");
    EXPECT_THAT(directory.read("save", limit::save), testing::Optional(ElementsAre(1, 2, 3)));
    EXPECT_THAT(namesIn(folder.path), ElementsAre("save"));
}

/// The writer stops at a random moment of one of many saves; the file is then the last save that
/// was reported done, or the one after it, never anything else.
TEST(WritableDirectory, BeingKilledInTheMiddleOfSavesLosesNoSave) {
    const TemporaryDirectory folder;
    const WritableDirectory directory(folder.path);
    std::uint32_t done = 0;
    ASSERT_TRUE(directory.write("save", save(done)));
    std::mt19937 random(14);
    for (int round = 0; round < 60; ++round) {
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe(pipe.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            // Runs until killed. A number goes into the pipe only after its save has returned
            // success, so the parent never hears of a save that wasn't finished.
            for (std::uint32_t n = done + 1;; ++n) {
                if (directory.write("save", save(n))) {
                    ::write(pipe[1], &n, sizeof n);
                }
            }
        }
        ::close(pipe[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // With the parent's writing end closed and the child dead, read gives 0 once the pipe is
        // empty, which ends the loop. If nothing was reported, done keeps its value from before.
        for (std::uint32_t n = 0; ::read(pipe[0], &n, sizeof n) == sizeof n;) {
            done = n;
        }
        ::close(pipe[0]);
        const std::optional<std::uint32_t> found = numberOf(directory.read("save", limit::save));
        // The child may die after a save took its name but before reporting it. If 41 was the last
        // number heard, the file may hold 41 or 42. A damaged or absent file gives an empty
        // optional, which equals neither.
        ASSERT_TRUE(found == done || found == done + 1) << "round " << round << ", " << done;
        // Whatever the killed save left in the way, the next one succeeds.
        done = *found + 1;
        ASSERT_TRUE(directory.write("save", save(done))) << "round " << round;
    }
    // What the killed saves left is cleared by the next writer to hold the folder.
    directory.removeLeftovers("save");
    EXPECT_THAT(namesIn(folder.path), ElementsAre("save"));
}

TEST(WritableDirectory, TwoWritersAtOnceNeverShowAPartOfASave) {
    const TemporaryDirectory folder;
    const WritableDirectory directory(folder.path);
    ASSERT_TRUE(directory.write("save", save(0)));
    std::array<pid_t, 2> writers{};
    for (std::uint32_t writer = 0; writer < 2; ++writer) {
        writers[writer] = ::fork();
        if (writers[writer] == 0) {
            // One writer saves the odd numbers and the other the even ones, so no number comes
            // from both. Neither loop ends, so a child never gets as far as the next fork or the
            // checks below.
            for (std::uint32_t n = writer + 1;; n += 2) {
                directory.write("save", save(n));
            }
        }
    }
    int torn = 0;
    for (const auto end = std::chrono::steady_clock::now() + 500ms;
         std::chrono::steady_clock::now() < end;) {
        // A missing file counts as torn too. The first save was made before the writers started,
        // so a reader should find a whole one at every moment.
        torn += numberOf(directory.read("save", limit::save)) ? 0 : 1;
    }
    for (const pid_t writer : writers) {
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
    }
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(numberOf(directory.read("save", limit::save)));
}

TEST(WritableDirectory, SetsAsideWhateverIsUnusableUnderAFreeName) {
    const TemporaryDirectory folder;
    const WritableDirectory directory(folder.path);
    fs::create_directory(folder.path / "save.bak");
    ASSERT_EQ(::mkfifo((folder.path / "save").c_str(), 0644), 0);
    EXPECT_TRUE(directory.setAside("save"));
    // The name save.bak is taken, so the pipe moves to the next one, save.bak.1.
    EXPECT_EQ(fs::status(folder.path / "save.bak.1").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(folder.path / "save.bak"));
    // Nothing is left at the name by now, and that counts as success.
    EXPECT_TRUE(directory.setAside("save"));
}

/// Answers as an odd file system would while it lives, through the calls that saves make.
class OddFileSystem {
public:
    OddFileSystem() : saved(systemCalls()) {}
    // A copy would put the saved calls back a second time, at the end of its own life.
    OddFileSystem(const OddFileSystem&) = delete;
    OddFileSystem& operator=(const OddFileSystem&) = delete;
    ~OddFileSystem() { systemCalls() = saved; }

    // Refers to the table that the whole process shares, so tests can change it even through a
    // const object. The copy in `saved` is taken before any change and put back by the destructor.
    SystemCalls& calls = systemCalls();

private:
    SystemCalls saved;
};

/// What each call of a save touched, in order: "sync NAME", "rename NAME".
std::vector<std::string>& journal() {
    // The replacement calls are lambdas without captures, so they reach the list through this
    // function. It outlives each test and has to be cleared before use.
    static std::vector<std::string> entries;
    return entries;
}

std::string nameOf(int fd) {
    // Linux shows each open descriptor as a link to its present path, so a file synced before its
    // rename appears under its temporary name.
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).filename().string();
}

TEST(WritableDirectory, SyncsTheFileBeforeItTakesTheNameAndTheFolderAfter) {
    const TemporaryDirectory root;
    const fs::path folder = root.path / "data";
    const WritableDirectory directory(folder);
    // Made after the directory, so that only calls from the write are noted.
    const OddFileSystem odd;
    journal().clear();
    odd.calls.fsync = [](int fd) {
        journal().push_back("sync " + nameOf(fd));
        return ::fsync(fd);
    };
    odd.calls.renameat = [](int from, const char* name, int to, const char* newName) {
        journal().push_back(std::string("rename ") + name);
        return ::renameat(from, name, to, newName);
    };
    ASSERT_TRUE(directory.write("save", save(1)));
    ASSERT_EQ(journal().size(), 3U);
    // Cutting off the five characters of "sync " leaves the bare name. The content must reach the
    // disk before the rename, or a power cut could leave the final name on an incomplete file;
    // syncing the folder afterwards makes the rename itself last.
    EXPECT_TRUE(WritableDirectory::isTemporaryName(journal()[0].substr(5), "save")) << journal()[0];
    EXPECT_EQ(journal()[1], "rename " + journal()[0].substr(5));
    EXPECT_EQ(journal()[2], "sync data");
}

TEST(WritableDirectory, AFileSystemThatWritesNothingOrCantSyncFailsTheSaveAtOnce) {
    using Odd = void (*)(SystemCalls&);
    for (const Odd odd : std::initializer_list<Odd>{
             [](SystemCalls& calls) {
                 // Zero bytes written and no error: a loop that merely tries again until all is
                 // written would never end, and the alarm below would kill it.
                 calls.write = [](int, const void*, std::size_t) { return ssize_t{0}; };
             },
             [](SystemCalls& calls) {
                 calls.fsync = [](int) {
                     errno = EIO;
                     return -1;
                 };
             },
         }) {
        const TemporaryDirectory folder;
        const WritableDirectory directory(folder.path);
        ASSERT_TRUE(directory.write("save", save(1)));
        const auto saveThere = [&] {
            ::alarm(10);
            const OddFileSystem changed;
            odd(changed.calls);
            std::_Exit(directory.write("save", save(2)) ? 1 : 0);
        };
        EXPECT_EXIT(saveThere(), testing::ExitedWithCode(0), "^zup: could not save [^\n]*\n$");
        EXPECT_EQ(numberOf(directory.read("save", limit::save)), 1U);
        EXPECT_THAT(namesIn(folder.path), ElementsAre("save"));
    }
}

TEST(WritableDirectory, WhereRenamesCantRefuseItLooksFirstAndNeverReplacesABackup) {
    const TemporaryDirectory folder;
    const WritableDirectory directory(folder.path);
    std::ofstream(folder.path / "save") << "damaged";
    std::ofstream(folder.path / "save.bak") << "older";
    const OddFileSystem odd;
    // Stands for a file system that doesn't support a rename that refuses to replace. A plain
    // rename would overwrite the older backup, so free names have to be looked for first.
    odd.calls.renameat2 = [](int, const char*, int, const char*, unsigned int) {
        errno = EINVAL;
        return -1;
    };
    EXPECT_TRUE(directory.setAside("save"));
    EXPECT_EQ(contentOf(folder.path / "save.bak"), "older");
    EXPECT_EQ(contentOf(folder.path / "save.bak.1"), "damaged");
    EXPECT_FALSE(fs::exists(folder.path / "save"));
}

TEST(WritableDirectory, SettingAsideEndsWhenNoNameCanBeHad) {
    const auto lookUpFails = [](SystemCalls& calls) {
        calls.renameat2 = [](int, const char*, int, const char*, unsigned int) {
            errno = ENOSYS;
            return -1;
        };
        calls.lstat = [](const char* path, struct stat* status) {
            // Only names of backups fail to be looked up; the damaged file itself is still found.
            // An error other than absence doesn't show that a name is free, so setting aside must
            // stop there.
            if (std::string_view(path).find(".bak") == std::string_view::npos) {
                return ::lstat(path, status);
            }
            errno = EIO;
            return -1;
        };
    };
    const auto allTaken = [](SystemCalls& calls) {
        // Every name seems taken, however many are tried, so the search needs an end of its own.
        calls.renameat2 = [](int, const char*, int, const char*, unsigned int) {
            errno = EEXIST;
            return -1;
        };
    };
    using Odd = void (*)(SystemCalls&);
    for (const auto& [change, reason] : std::vector<std::pair<Odd, std::string>>{
             {lookUpFails, "Input/output error"}, {allTaken, "every name for a backup is taken"}}) {
        const Odd odd = change;
        const TemporaryDirectory folder;
        const WritableDirectory directory(folder.path);
        std::ofstream(folder.path / "save") << "damaged";
        const auto setAside = [&] {
            ::alarm(10);
            const OddFileSystem changed;
            odd(changed.calls);
            std::_Exit(directory.setAside("save") ? 1 : 0);
        };
        EXPECT_EXIT(setAside(), testing::ExitedWithCode(0),
                    "^zup: [^\n]*save is unusable and can't be set aside[^\n]*" + reason + "\n$");
        EXPECT_EQ(contentOf(folder.path / "save"), "damaged");
    }
}

TEST(WritableDirectory, AReadOnlyOneWritesAndSetsAsideNothingAndSaysNothing) {
    const TemporaryDirectory folder;
    std::ofstream(folder.path / "save") << "kept";
    const WritableDirectory directory(folder.path, WritableDirectory::Access::ReadOnly);
    // Refusing is what a read-only directory is for, so it returns false without the message that
    // a failed save prints.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(directory.write("save", save(1)));
    EXPECT_FALSE(directory.setAside("save"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(contentOf(folder.path / "save"), "kept");
    EXPECT_THAT(namesIn(folder.path), ElementsAre("save"));
}

TEST(ReadableFile, GivesWhatItsSizeSaysInPiecesAndNothingOfAFileThatShrank) {
    const TemporaryDirectory folder;
    std::ofstream(folder.path / "file") << "abcdef";
    std::error_code error;
    std::optional<ReadableFile> file = ReadableFile::open(folder.path / "file", 6, error);
    ASSERT_TRUE(file);
    std::array<std::uint8_t, 2> start{};
    EXPECT_TRUE(file->read(start));
    EXPECT_THAT(start, ElementsAre('a', 'b'));
    fs::resize_file(folder.path / "file", 4);
    // Two of the six bytes were read, so four are still due, but the shortened file has only two
    // more. The result is nothing, not a short piece.
    EXPECT_EQ(file->readRest(), std::nullopt);
    EXPECT_FALSE(ReadableFile::open(folder.path / "file", 3, error));
    EXPECT_EQ(error, FileError::TooLarge);
    // A device has no useful size to hold against the limit, and this one could be read without
    // end, so its kind has to be checked as well.
    EXPECT_FALSE(ReadableFile::open("/dev/zero", limit::table, error));
    EXPECT_EQ(error, FileError::NotPlain);
}

TEST(WritableDirectory, KnowsItsOwnTemporaryNames) {
    for (const auto& [name, ours] : std::vector<std::pair<std::string, bool>>{
             {".zup.mgdata.hdt.0123456789abcdef.tmp", true},
             {".zup.leaderboards.txt.fedcba9876543210.tmp", false},
             {".zup.mgdata.hdt.x.0123456789abcdef.tmp", false},
             {".zup.other.0123456789abcdef.tmp", false},
             {".mgdata.hdt.0123456789abcdef.tmp", false},
             {"mgdata.hdt.tmp", false},
             {".zup.mgdata.hdt.0123456789abcdeF.tmp", false},
             {".zup.mgdata.hdt.0123456789abcde.tmp", false},
             {".zup.mgdata.hdt..tmp", false},
             {".zup.lock", false},
             {"mgdata.hdt", false},
         }) {
        // The accepted form is .zup., the file's name, 16 lower-case hex digits and .tmp. A
        // capital F or only 15 digits is refused, and so is a name with an extra .x, which would
        // belong to a file called mgdata.hdt.x.
        EXPECT_EQ(WritableDirectory::isTemporaryName(name, "mgdata.hdt"), ours) << name;
    }
}

} // namespace
} // namespace engine
