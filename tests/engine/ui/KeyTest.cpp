#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Key.h"

namespace {

using engine::Key;

// The scripted driver names every key; each name must lead back to its key.
TEST(Keys, EveryKeyHasANameThatLeadsBackToIt) {
    for (int i = 0; i <= static_cast<int>(Key::F11); ++i) {
        const Key key = static_cast<Key>(i);
        const std::string_view name = engine::KeyName(key);
        SCOPED_TRACE(std::string(name));
        ASSERT_FALSE(name.empty()) << "key " << i;
        EXPECT_EQ(engine::KeyFromName(name), key);
    }
    EXPECT_EQ(engine::KeyName(Key::A), "A");
    EXPECT_EQ(engine::KeyName(Key::Z), "Z");
    EXPECT_EQ(engine::KeyName(Key::F11), "F11");
}

TEST(Keys, NamesAreMatchedExactly) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    } cases[] = {
        {"F", Key::F}, {"Return", Key::Enter}, {"Esc", Key::Escape}, {"F11", Key::F11},
        {"f", std::nullopt}, {"FF", std::nullopt}, {"F1", std::nullopt}, {"F12", std::nullopt},
        {"@", std::nullopt}, {"[", std::nullopt}, {"", std::nullopt}, {"tab", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::KeyFromName(c.name), c.key) << '"' << c.name << '"';
}

TEST(Keys, LettersOfEitherCaseAndNothingElse) {
    EXPECT_EQ(engine::KeyOfLetter('a'), Key::A);
    EXPECT_EQ(engine::KeyOfLetter('F'), Key::F);
    EXPECT_EQ(engine::KeyOfLetter('z'), Key::Z);
    for (const char other : {'@', '[', '`', '{', '0', ' ', '\0'}) EXPECT_EQ(engine::KeyOfLetter(other), std::nullopt) << int(other);
}

} // namespace
