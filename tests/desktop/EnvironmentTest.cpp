#include "desktop/Environment.h"
#include "support/App.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace zup::desktop {
namespace {

namespace fs = std::filesystem;
using test::TemporaryDirectory;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DataFolder, FollowsTheBaseDirectoryRulesAndIsNeverRelative) {
    struct Case {
        std::string_view xdg, home, account;
        std::optional<fs::path> found;
    };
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
        if (const char* old = std::getenv(name)) {
            saved = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { saved ? ::setenv(name, saved->c_str(), 1) : ::unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> saved;
};

TEST(DataFolder, WithoutHomeIsTheAccountsHome) {
    const fs::path account = ::getpwuid(::getuid())->pw_dir;
    const Variable noData("XDG_DATA_HOME", "relative");
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        const Variable variable("HOME", home);
        EXPECT_EQ(userDataDirectory(), account / ".local/share/zup");
    }
}

TEST(DataFolderLock, AdmitsOneWriterAndNamesTheFolderToTheSecond) {
    const TemporaryDirectory folder;
    {
        const DataFolderLock first(folder.path);
        EXPECT_THAT([&] { DataFolderLock second(folder.path); },
                    ThrowsMessage<std::runtime_error>(
                        HasSubstr(folder.path.string() + " is in use by another copy")));
    }
    EXPECT_NO_THROW(DataFolderLock again(folder.path));
}

TEST(DataFolderLock, RefusesAnythingButAPlainFileAtItsNameWithoutWaiting) {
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
                std::_Exit(std::string_view(error.what()).starts_with("can't hold") ? 0 : 2);
            }
            std::_Exit(1);
        };
        EXPECT_EXIT(refused(), testing::ExitedWithCode(0), "");
        EXPECT_FALSE(fs::exists(folder.path / "elsewhere"));
    }
}

/// Run as root, the tests can't see what a folder's bits deny; a child that is nobody can.
TEST(DataFolderLock, HoldsAFolderThatCanBeWrittenButNotRead) {
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs to become another user";
    }
    const TemporaryDirectory root;
    const fs::path folder = root.path / "data";
    fs::create_directory(folder);
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0300), 0);
    ::chmod(root.path.c_str(), 0755);
    // Left by someone else, and not to be written by the player: locking needs only reading.
    const fs::path stale = root.path / "stale";
    fs::create_directory(stale);
    ASSERT_EQ(::chown(stale.c_str(), nobody, nobody), 0);
    std::ofstream(stale / DataFolderLock::fileName) << "";
    ::chmod((stale / DataFolderLock::fileName).c_str(), 0644);
    const auto asNobody = [&] {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            std::_Exit(2);
        }
        const DataFolderLock first(folder);
        const DataFolderLock other(stale);
        try {
            const DataFolderLock second(folder);
        } catch (const std::runtime_error&) {
            const engine::WritableDirectory directory(folder);
            std::_Exit(directory.write("save", engine::Bytes{1}) ? 0 : 3);
        }
        std::_Exit(1);
    };
    EXPECT_EXIT(asNobody(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace zup::desktop
