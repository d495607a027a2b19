/*
 * Checks how the default save path is derived from XDG_DATA_HOME and HOME, and how a sibling
 * file's path is derived from the save's. ScopedEnv changes the real process environment for each
 * case and restores it afterwards, so cases do not affect one another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/storage/SavePaths.h"

namespace gy {
namespace {

// Sets or unsets an environment variable for one scope, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string before Apply runs, because setenv may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(name)) saved_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(saved_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(SavePaths, DefaultSavePathFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/u", "/xdg/data/gearyard/save.db"},
        {std::nullopt, "/home/u", "/home/u/.local/share/gearyard/save.db"},
        {"", "/home/u", "/home/u/.local/share/gearyard/save.db"},
        {"relative/data", "/home/u", "/home/u/.local/share/gearyard/save.db"},
        {std::nullopt, std::nullopt, "gearyard/save.db"},
        {std::nullopt, "", "gearyard/save.db"},
    };
    // An empty or relative XDG_DATA_HOME counts as unset and HOME decides. Without a usable HOME
    // the path stays relative to the working directory.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "XDG_DATA_HOME=" << c.xdgDataHome.value_or("(unset)")
                                        << " HOME=" << c.home.value_or("(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultSavePath(), c.expected);
    }
}

TEST(SavePaths, SiblingPathSitsBesideTheSave) {
    EXPECT_EQ(SiblingPath("/a/b/save.db", "events.jsonl"), "/a/b/events.jsonl");
    EXPECT_EQ(SiblingPath("save.db", "remote_config.json"), "remote_config.json");
}

}  // namespace
}  // namespace gy
