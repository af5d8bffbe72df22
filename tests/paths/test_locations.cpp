#include "paths/Locations.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace horavox;

namespace {

// Sets or unsets a variable for one test, and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<const char*> value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, *value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct ConfigCase {
    const char* name;
    std::optional<const char*> xdg; // nullopt: unset
    const char* home;
    const char* folder;
    const char* autostart;
};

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
    EXPECT_EQ(QDir::cleanPath(moduleFolder()).toStdString(),
              QDir::cleanPath(programFolder() + QStringLiteral("/../" HORAVOX_MODULE_DIR)).toStdString());
}

TEST(DataFolders, ShareBesideTheProgramFirstThenTheXdgFoldersEachOnce)
{
    const ScopedVariable dataHome("XDG_DATA_HOME", "/srv/mine/share");
    const ScopedVariable dataDirs("XDG_DATA_DIRS", "/srv/mine/share/:/usr/share:/usr/share/");
    const QStringList expected{QDir::cleanPath(programFolder() + QStringLiteral("/../share")),
                               QStringLiteral("/srv/mine/share"), QStringLiteral("/usr/share")};
    EXPECT_EQ(dataFolders().join(QLatin1Char(':')).toStdString(), expected.join(QLatin1Char(':')).toStdString());
}

} // namespace
