/*
 * Checks where settingsFilePath puts rivadado.ini: in XDG_CONFIG_HOME when that holds an absolute
 * path, and in .config under HOME when it is unset, empty or relative. Each table row sets both
 * variables for the whole test process, asks for the path and compares the text. The fixture saves
 * the two variables before a row and puts them back after it, so no row leaks into another test.
 */
#include "settings/SettingsPath.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

using namespace horavox;

namespace {

struct PathCase {
    const char* name;
    std::optional<const char*> xdg; // nullopt: unset
    const char* home;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingsFilePath : public testing::TestWithParam<PathCase> {
protected:
    void SetUp() override
    {
        // Kept as a copy, since a later setenv may overwrite the text getenv points to.
        if (const char* v = std::getenv("XDG_CONFIG_HOME"))
            m_xdg = v;
        if (const char* v = std::getenv("HOME"))
            m_home = v;
    }
    void TearDown() override
    {
        // An empty saved value is set again as empty, not removed: only nullopt means unset.
        m_xdg ? ::setenv("XDG_CONFIG_HOME", m_xdg->c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
        m_home ? ::setenv("HOME", m_home->c_str(), 1) : ::unsetenv("HOME");
    }

private:
    std::optional<std::string> m_xdg;
    std::optional<std::string> m_home;
};

TEST_P(SettingsFilePath, FollowsTheXdgRules)
{
    const auto& c = GetParam();
    c.xdg ? ::setenv("XDG_CONFIG_HOME", *c.xdg, 1) : ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(settingsFilePath().toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFilePath,
    testing::Values(PathCase{"xdg", "/srv/conf", "/home/ana", "/srv/conf/rivadado.ini"},
                    PathCase{"xdg_trailing_slash", "/srv/conf/", "/home/ana", "/srv/conf/rivadado.ini"},
                    PathCase{"xdg_unset", std::nullopt, "/home/ana", "/home/ana/.config/rivadado.ini"},
                    PathCase{"xdg_empty", "", "/home/ana", "/home/ana/.config/rivadado.ini"},
                    PathCase{"xdg_relative", "conf", "/home/ana", "/home/ana/.config/rivadado.ini"},
                    PathCase{"home_trailing_slash", std::nullopt, "/root/", "/root/.config/rivadado.ini"}));

} // namespace
