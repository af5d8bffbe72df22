/*
 * Pins down which folders the path functions return for configuration, the voice module and shared
 * data, given the environment, the password database and the place of the running program. The
 * environment is state shared by the whole process, so the tests set it through scoped objects
 * that put it back, or change it in a child process that then exits. Table rows carry the inputs
 * and the exact strings expected, while expectations about the program's surroundings are built
 * from its own path at run time.
 */
#include "paths/Locations.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

using namespace horavox;

namespace {

// Sets or unsets a variable for one test, and puts back what was there.
class ScopedVariable {
public:
    // A nullopt value removes the variable, while "" sets it to an empty string; the tests need
    // both, as the two are different states of the environment.
    ScopedVariable(const char* name, std::optional<const char*> value) : name_(name)
    {
        // The old value is copied into a string because the pointer from getenv may no longer be
        // valid once the variable is changed.
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, *value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // here do.
    const char* name_;
    // Stays nullopt when the variable was not set, so the destructor unsets it again instead of
    // leaving it empty.
    std::optional<std::string> old_;
};

struct ConfigCase {
    const char* name;
    std::optional<const char*> xdg; // nullopt: unset
    const char* home;
    const char* folder;
    const char* autostart;
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const ConfigCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigFolder : public testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigFolder, FollowsTheXdgRules)
{
    const ConfigCase& c = GetParam();
    const ScopedVariable xdg("XDG_CONFIG_HOME", c.xdg);
    const ScopedVariable home("HOME", c.home);
    EXPECT_EQ(configFolder().toStdString(), c.folder);
    // Joining must not double a slash: "/srv/conf/" comes back unchanged as the folder, yet gives
    // "/srv/conf/autostart" here.
    EXPECT_EQ(configPath(QStringLiteral("autostart")).toStdString(), c.autostart);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfigFolder,
    testing::Values(
        ConfigCase{"xdg", "/srv/conf", "/home/ana", "/srv/conf", "/srv/conf/autostart"},
        ConfigCase{"xdg_trailing_slash", "/srv/conf/", "/home/ana", "/srv/conf/", "/srv/conf/autostart"},
        ConfigCase{"xdg_unset", std::nullopt, "/home/ana", "/home/ana/.config", "/home/ana/.config/autostart"},
        ConfigCase{"xdg_empty", "", "/home/ana", "/home/ana/.config", "/home/ana/.config/autostart"},
        ConfigCase{"xdg_relative", "conf", "/home/ana", "/home/ana/.config", "/home/ana/.config/autostart"},
        ConfigCase{"home_trailing_slash", std::nullopt, "/root/", "/root/.config", "/root/.config/autostart"}),
    [](const auto& test) { return std::string(test.param.name); });

// With no HOME to go by, the home folder is the user's entry in the password
// database, never the root of the file system.
std::string homeFromPasswordDatabase()
{
    const passwd* entry = ::getpwuid(::getuid());
    // Returning a string copies the folder out of storage that a later getpwuid call may
    // overwrite; no entry gives an empty string.
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

class ConfigFolderWithoutHome : public testing::TestWithParam<std::optional<const char*>> {};

TEST_P(ConfigFolderWithoutHome, IsInTheHomeFolderOfThePasswordDatabase)
{
    const std::string home = homeFromPasswordDatabase();
    ASSERT_FALSE(home.empty()) << "this user has no home folder in the password database";
    // With "/" as home, the expected path could not be told from a fall back to the root.
    ASSERT_NE(home, "/");
    const ScopedVariable xdg("XDG_CONFIG_HOME", std::nullopt);
    const ScopedVariable unset("HOME", GetParam());
    EXPECT_EQ(configFolder().toStdString(), home + "/.config");
    EXPECT_EQ(configPath(QStringLiteral("rivadado.ini")).toStdString(), home + "/.config/rivadado.ini");
}

INSTANTIATE_TEST_SUITE_P(HomeUnsetOrEmpty, ConfigFolderWithoutHome,
                         testing::Values(std::optional<const char*>(), std::optional<const char*>("")));

// A user the password database does not know (as in a container started with
// an unknown user id): no folder at all, so that nothing is written at "/".
TEST(ConfigFolderWithoutHomeOrEntry, IsEmpty)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can take a user id of its choice";
    // The block runs in a child process, so giving up root and clearing variables there leaves the
    // other tests alone. Exit code 2 means the setup failed, 1 a folder that was not empty, 0
    // success.
    EXPECT_EXIT(
        {
            constexpr uid_t kUnknownUser = 48'879;
            if (::getpwuid(kUnknownUser) || ::setuid(kUnknownUser) != 0)
                std::_Exit(2);
            ::unsetenv("XDG_CONFIG_HOME");
            ::unsetenv("HOME");
            std::_Exit(configFolder().isEmpty() && configPath(QStringLiteral("rivadado.ini")).isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

QString programFolder()
{
    return QFileInfo(programFile()).path();
}

TEST(ProgramFile, IsThisTestsOwnFile)
{
    const QFileInfo program(programFile());
    EXPECT_TRUE(program.isAbsolute());
    EXPECT_TRUE(program.isFile());
    EXPECT_EQ(program.fileName().toStdString(), "locations_tests");
}

TEST(ModuleFolder, IsBesideTheProgramsFolder)
{
    // HORAVOX_MODULE_DIR is a string literal glued to "/../"; cleaning both sides resolves the
    // ".." so that only the place counts, not the spelling.
    EXPECT_EQ(QDir::cleanPath(moduleFolder()).toStdString(),
              QDir::cleanPath(programFolder() + QStringLiteral("/../" HORAVOX_MODULE_DIR)).toStdString());
}

TEST(DataFolders, ShareBesideTheProgramFirstThenTheXdgFoldersEachOnce)
{
    const ScopedVariable dataHome("XDG_DATA_HOME", "/srv/mine/share");
    // Repeats differ only by a trailing slash: "/srv/mine/share/" matches the data home and
    // "/usr/share/" the entry before it, so four folders shrink to two.
    const ScopedVariable dataDirs("XDG_DATA_DIRS", "/srv/mine/share/:/usr/share:/usr/share/");
    const QStringList expected{QDir::cleanPath(programFolder() + QStringLiteral("/../share")),
                               QStringLiteral("/srv/mine/share"), QStringLiteral("/usr/share")};
    EXPECT_EQ(dataFolders().join(QLatin1Char(':')).toStdString(), expected.join(QLatin1Char(':')).toStdString());
}

// Relative folders in either variable are invalid by the XDG rules: never
// the current folder; an invalid data home is the default one (~).
struct RelativeCase {
    const char* name;
    const char* dataHome;
    const char* dataDirs;
    const char* expected; // after the share folder beside the program
};

class RelativeDataFolders : public testing::TestWithParam<RelativeCase> {};

TEST_P(RelativeDataFolders, AreIgnored)
{
    const RelativeCase& c = GetParam();
    const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
    const ScopedVariable dataDirs("XDG_DATA_DIRS", c.dataDirs);
    // The "~" becomes the real home, as HOME is left alone here: "~:/usr/share" expects
    // .local/share under it, then /usr/share.
    const QString expected = QDir::cleanPath(programFolder() + QStringLiteral("/../share")) + QLatin1Char(':')
                             + QString::fromUtf8(c.expected).replace(u'~', QDir::homePath() + "/.local/share");
    EXPECT_EQ(dataFolders().join(QLatin1Char(':')).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, RelativeDataFolders,
                         testing::Values(RelativeCase{"DotHome", ".", "/usr/share", "~:/usr/share"},
                                         RelativeCase{"RelativeHome", "share", "/usr/share", "~:/usr/share"},
                                         RelativeCase{"RelativeDir", "/srv/mine/share", "x:/usr/share:../y",
                                                      "/srv/mine/share:/usr/share"}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
