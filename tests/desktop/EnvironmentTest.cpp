/*
 * Checks how the desktop program prepares its surroundings: where the data folder is, how one copy
 * locks it, what happens when it can't be written, and how unusable assets are explained.
 * holdDataFolder takes the lock and records in the Platform whether saving is possible, and a
 * WritableDirectory built afterwards obeys that record. Root ignores most permission bits, so
 * tests that depend on them start as root and do their work in a child that has become nobody. The
 * child reports through its exit code and stderr, and the parent then looks at what is left on
 * disk.
 */
#include "desktop/Environment.h"
#include "data/SEED_Engine.h"
#include "support/App.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace zup::desktop {
namespace {

namespace fs = std::filesystem;
using test::contentOf;
using test::TemporaryDirectory;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, FollowsTheBaseDirectoryRulesAndIsNeverRelative) {
    struct Case {
        std::string_view xdg, home, account;
        std::optional<fs::path> found;
    };
    // The first absolute path wins: xdg as it stands, then home and then account, each with
    // .local/share added. A relative or empty value is passed over, so "x/data" falls back to
    // /home/a/.local/share. With no absolute path at all there is no folder.
    for (const auto& [xdg, home, account, found] : std::vector<Case>{
             {"/x/data", "/home/a", "/home/b", "/x/data"},
             {"x/data", "/home/a", "/home/b", "/home/a/.local/share"},
             {"", "/home/a", "/home/b", "/home/a/.local/share"},
             {"", "", "/home/b", "/home/b/.local/share"},
             {"", "a", "/home/b", "/home/b/.local/share"},
             {"./x", "", "", std::nullopt},
             {"", "", "b", std::nullopt},
         }) {
        EXPECT_EQ(dataHome(xdg, home, account), found) << xdg << ", " << home << ", " << account;
    }
}

/// Sets or clears an environment variable while it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        // The old value is copied before setenv, which may make the pointer from getenv invalid.
        if (const char* old = std::getenv(name)) {
            saved = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    // An empty optional means the variable was not set, which differs from set but empty, so it is
    // removed again rather than set to "".
    ~Variable() { saved ? ::setenv(name, saved->c_str(), 1) : ::unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> saved;
};

TEST(DataFolder, WithoutHomeIsTheAccountsHome) {
    const fs::path account = ::getpwuid(::getuid())->pw_dir;
    // A relative XDG_DATA_HOME doesn't count, so HOME is asked next, and it is unset, empty or
    // relative in turn. Each time the account's entry must decide.
    const Variable noData("XDG_DATA_HOME", "relative");
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        const Variable variable("HOME", home);
        EXPECT_EQ(userDataDirectory(), account / ".local/share/zup");
    }
}

TEST(DataFolderLock, AdmitsOneWriterAndNamesTheFolderToTheSecond) {
    const TemporaryDirectory folder;
    {
        const DataFolderLock first(folder.path);
        // Both locks are tried in one process. A lock that belonged to the process as a whole
        // would let the second one through.
        EXPECT_THAT([&] { DataFolderLock second(folder.path); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr(folder.path.string() + " is in use by another copy")));
    }
    // The first lock ended with the block above, so the folder is free again although the lock's
    // file may still be there.
    EXPECT_NO_THROW(DataFolderLock again(folder.path));
}

TEST(DataFolderLock, RefusesAnythingButAPlainFileAtItsNameWithoutWaiting) {
    // A link to a name that doesn't exist, a pipe and a directory. Opening the link with leave to
    // create would make "elsewhere", and opening the pipe could wait without end, so the attempt
    // runs in a child with an alarm.
    for (const auto& plant : std::vector<std::function<void(const fs::path&)>>{
             [](const fs::path& at) { fs::create_symlink(at.parent_path() / "elsewhere", at); },
             [](const fs::path& at) { ::mkfifo(at.c_str(), 0644); },
             [](const fs::path& at) { fs::create_directory(at); },
         }) {
        const TemporaryDirectory folder;
        plant(folder.path / DataFolderLock::fileName);
        const auto refused = [&] {
            ::alarm(10);
            try {
                const DataFolderLock lock(folder.path);
            } catch (const std::runtime_error& error) {
                // Exit code 0 is the expected refusal, 2 a refusal with other words, and 1 below
                // means that the lock was granted.
                std::_Exit(std::string_view(error.what()).starts_with("can't hold") ? 0 : 2);
            }
            std::_Exit(1);
        };
        EXPECT_EXIT(refused(), testing::ExitedWithCode(0), "");
        EXPECT_FALSE(fs::exists(folder.path / "elsewhere"));
    }
}

constexpr uid_t nobody = 65534;

/// Runs `play` as nobody, in a child, where the folders' bits deny what they say.
void asNobody(const std::function<int()>& play, const std::string& stderrPattern) {
    const auto child = [&] {
        ::alarm(10);
        // The group has to change first: after setuid the process is no longer root and may not
        // change it. Code 2 is used for a failure here, so play should return 0 for success and
        // other codes for its own failures.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            std::_Exit(2);
        }
        std::_Exit(play());
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), stderrPattern);
}

/// Run as root, the tests can't see what a folder's bits deny; a child that is nobody can.
TEST(DataFolderLock, HoldsAFolderThatCanBeWrittenButNotRead) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs to become another user";
    }
    const TemporaryDirectory root;
    const fs::path folder = root.path / "data";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
    // 0300 lets the owner write and pass through but not list, so code that opened the folder
    // itself for reading would fail here.
    ASSERT_EQ(::chmod(folder.c_str(), 0300), 0);
    ::chmod(root.path.c_str(), 0755);
    // Left by someone else, and not to be written by the player: locking needs only reading.
    const fs::path stale = root.path / "stale";
    fs::create_directory(stale);
    ASSERT_EQ(::chown(stale.c_str(), nobody, nobody), 0);
    std::ofstream(stale / DataFolderLock::fileName) << "";
    ::chmod((stale / DataFolderLock::fileName).c_str(), 0644);
    asNobody(
        [&] {
            const DataFolderLock first(folder);
            const DataFolderLock other(stale);
            try {
                const DataFolderLock second(folder);
            } catch (const std::runtime_error&) {
                // The second lock was refused while the first is still held. A save must now
                // succeed, though nobody can't read the folder. Code 3 means that it failed, and 1
                // below that two locks were granted.
                const engine::WritableDirectory directory(folder);
                return directory.write("save", engine::Bytes{1}) ? 0 : 3;
            }
            return 1;
        },
        "");
}

TEST(DataFolderLock, NeverOpensADeviceAtItsName) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs to make a device";
    }
    const TemporaryDirectory folder;
    const fs::path lock = folder.path / DataFolderLock::fileName;
    // The null device: opening it does nothing but tell those who watch.
    ASSERT_EQ(::mknod(lock.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    // The watch has to stand before the lock is tried, or an opening would go unseen. IN_NONBLOCK
    // makes the read below return -1 when there are no events, where it would otherwise wait.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, lock.c_str(), IN_OPEN), 0);
    EXPECT_THAT([&] { DataFolderLock refused(folder.path); },
                ThrowsMessage<std::runtime_error>(HasSubstr("it is no plain file")));
    std::array<char, 4096> events{};
    EXPECT_EQ(::read(watch, events.data(), events.size()), -1) << "the device was opened";
    ::close(watch);
}

TEST(DataFolderLock, AFolderThatCantBeMadeOrWrittenIsSaidOnceAndTakesNoSaves) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs to become another user";
    }
    const TemporaryDirectory root;
    ::chmod(root.path.c_str(), 0755);
    const fs::path readOnly = root.path / "read-only";
    const fs::path withLock = root.path / "read-only with a lock";
    // Everything is planted while the folders are still open to writing; the loop below then
    // closes them to everyone but root.
    for (const fs::path& folder : {readOnly, withLock}) {
        fs::create_directory(folder);
        std::ofstream(folder / "save") << "earned";
    }
    // Left from a time when the folder could be written; the player may still write it.
    std::ofstream(withLock / DataFolderLock::fileName) << "";
    ::chmod((withLock / DataFolderLock::fileName).c_str(), 0666);
    for (const fs::path& folder : {readOnly, withLock}) {
        ::chmod(folder.c_str(), 0555);
    }
    // In the second folder the lock's file can be opened for writing, yet saving still fails
    // because the folder takes no new files. The third path would have to be created inside a
    // read-only folder. The brackets are escaped because these texts become part of a regular
    // expression.
    const std::vector<std::pair<fs::path, std::string>> cases{
        {readOnly, "can't be written \\(Permission denied\\)"},
        {withLock, "can't be written \\(Permission denied\\)"},
        {readOnly / "made/on/demand", "can't be made \\(Permission denied\\)"},
    };
    for (const auto& test : cases) {
        const fs::path& folder = test.first;
        SCOPED_TRACE(folder);
        asNobody(
            [&] {
                engine::Platform platform;
                platform.writableDirectory = folder;
                // Must come before the directory is built, because it sets platform.dataAccess,
                // which the directory is given.
                const DataFolderLock lock = holdDataFolder(platform);
                const engine::WritableDirectory directory(folder, platform.dataAccess);
                const bool saved = directory.write("save", engine::Bytes{1});
                return platform.dataAccess == engine::WritableDirectory::Access::ReadOnly &&
                               !saved && !directory.setAside("save")
                           ? 0
                           : 1;
            },
            "^zup: " + folder.string() + " " + test.second + ", so nothing will be saved\n$");
    }
    EXPECT_EQ(contentOf(readOnly / "save"), "earned");
    EXPECT_EQ(contentOf(withLock / "save"), "earned");
}

TEST(DataFolderLock, OnceHeldClearsOnlyTheLeftoversOfTheGamesOwnSaves) {
    const TemporaryDirectory root;
    const fs::path folder = root.path / "data";
    const fs::path outside = root.path / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "kept") << "";
    fs::create_directory(folder);
    // A leftover is named ".zup.", the save's name, a dot, 16 hex digits and ".tmp". The names in
    // others each break one part: notes.txt is no save of the game, and 0123 is too short.
    const std::string digits = ".0123456789abcdef.tmp";
    const std::vector<std::string> ours{".zup.mgdata.hdt" + digits,
                                        ".zup.leaderboards.txt" + digits};
    const std::vector<std::string> others{".zup.notes.txt" + digits, ".zup.mgdata.hdt.0123.tmp"};
    std::ofstream(folder / ours[0]) << "cut short";
    // This leftover is a link to a folder elsewhere. The link must go, but what lies behind it
    // must stay.
    fs::create_directory_symlink(outside, folder / ours[1]);
    for (const std::string& name : others) {
        std::ofstream(folder / name) << "someone else's";
    }
    engine::Platform platform;
    platform.writableDirectory = folder;
    const DataFolderLock lock = holdDataFolder(platform);
    EXPECT_EQ(platform.dataAccess, engine::WritableDirectory::Access::ReadWrite);
    for (const std::string& name : ours) {
        // symlink_status looks at the link itself; following it would ask about the folder
        // outside.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name))) << name;
    }
    for (const std::string& name : others) {
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    }
    EXPECT_TRUE(fs::exists(outside / "kept"));
}

TEST(Assets, TheKeyIsBlamedOnlyWhenEveryPictureIsWholeButDeciphersToNothing) {
    // Builds an asset folder from the given pictures and returns the message it is refused with,
    // or "accepted". The data folder lies inside the temporary one, so the player's own is left
    // alone.
    const auto refusal = [](const std::vector<engine::Bytes>& pictures) {
        const TemporaryDirectory assets;
        fs::create_directories(assets.path / "Texture");
        for (std::size_t index = 0; index < pictures.size(); ++index) {
            std::ofstream(assets.path / "Texture" / (std::to_string(index) + ".hig"))
                << engine::asText(pictures[index]);
        }
        Options options;
        options.assets = assets.path;
        options.dataDir = assets.path / "data";
        try {
            platformFor(options);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    // 64 bytes are whole blocks, so the length gives no sign of damage, and only the deciphered
    // content is wrong.
    const engine::Bytes whole(64, 0x5A);
    EXPECT_THAT(refusal({whole, whole, whole}), HasSubstr("were packed with another key"));
    // 63 and 8 bytes are no whole blocks, and the last two pictures are empty. One such file among
    // whole ones is enough to make damage possible, so the message names both causes.
    for (const auto& damaged : std::vector<std::vector<engine::Bytes>>{
             {whole, engine::Bytes(63, 0x5A)}, {engine::Bytes(8), engine::Bytes(8)}, {{}, {}}}) {
        EXPECT_THAT(refusal(damaged), HasSubstr("can't be read: they are damaged, or packed"));
    }
    // A header that this key deciphers to the asset build's mark, over a body cut short.
    engine::Bytes cut;
    {
        const test::App app(StateId::Logo);
        cut = engine::Director::get()
                  .assets()
                  .read("Texture/Fade/Black.hig", engine::limit::picture)
                  .value();
    }
    // Two blocks of 16 bytes remain: the header and the start of the body. A header that deciphers
    // properly shows that the key fits, so the message must not mention it.
    cut.resize(2 * SEED_Engine::blockSize);
    EXPECT_THAT(refusal({cut, cut}), testing::AllOf(HasSubstr("can't be read: they are damaged"),
                                                    testing::Not(HasSubstr("key"))));
}

} // namespace
} // namespace zup::desktop
