#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Format.h"
#include "engine/ui/FixedTextMeasurer.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayout.h"

namespace ui_testing {
namespace {

using engine::RichTextParser;
using engine::TextParagraph;
using engine::TextSpan;

TEST(RichTextParser, ReadsTheMarkupOfTheInterfaceTexts) {
    struct Case {
        const char* text;
        std::vector<TextParagraph> expected;
    } cases[] = {
        {"Play!", {{false, {{"Play!", false}}}}},
        {"<b>Round 1</b> rules", {{false, {{"Round 1", true}, {" rules", false}}}}},
        {"Rules\n> Describe\n> Mime",
         {{false, {{"Rules", false}}}, {true, {{"Describe", false}}}, {true, {{"Mime", false}}}}},
        // A bold part runs over a line break and into a list item.
        {"<b>one\n> two</b> three", {{false, {{"one", true}}}, {true, {{"two", true}, {" three", false}}}}},
        {"a\n\nb", {{false, {{"a", false}}}, {false, {}}, {false, {{"b", false}}}}},
        // Other tags, an unmatched close and a ">" without its space stay text.
        {"<i>x</i> </b> >y", {{false, {{"<i>x</i> </b> >y", false}}}}},
        {"1 > 0", {{false, {{"1 > 0", false}}}}},
        {"", {{false, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichTextParser::Parse(c.text, true), c.expected);
    }
}

TEST(RichTextParser, WithoutMarkupOnlyLineBreaksCount) {
    const std::vector<TextParagraph> expected = {{false, {{"<b>a</b>", false}}}, {false, {{"> b", false}}}};
    EXPECT_EQ(RichTextParser::Parse("<b>a</b>\r\n> b", false), expected);
}

// With the fixed metric a size of 20 is 10 units a character (11 in bold)
// and 25 units a line: a 100-unit box holds ten plain characters.
class TextWrapping : public ::testing::Test {
protected:
    std::vector<std::string> Lines(const char* text, float width, bool markup = true) {
        const auto layout = Build(text, width, markup);
        std::vector<std::string> lines;
        for (const auto& line : layout.lines()) {
            std::string joined;
            for (const auto& run : line.runs) joined += run.text;
            lines.push_back(joined);
        }
        return lines;
    }
    engine::TextLayout Build(const char* text, float width, bool markup = true) {
        return engine::TextLayout::Build(RichTextParser::Parse(text, markup), {font.get(), 20.0f, false}, width,
                                         measurer);
    }
    std::shared_ptr<const engine::FontAsset> font = engine::FontAsset::Fallback();
    engine::FixedTextMeasurer measurer;
};

TEST_F(TextWrapping, BreaksBetweenWordsCutsLongWordsAndKeepsListIndents) {
    const std::string bullet = engine::TextLayout::kBullet;
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"Describe the card", 100, {"Describe", "the card"}},
        {"exactly 10", 100, {"exactly 10"}},
        {"abcdefghijklmno", 100, {"abcdefghij", "klmno"}},
        {"one  two", 0, {"one two"}}, // no wrapping; spaces between words collapse
        {"> alpha beta gamma", 100, {bullet + "alpha", "beta", "gamma"}},
        {"first\n\nthird", 100, {"first", "", "third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Lines(c.text, c.width), c.lines);
    }
}

TEST_F(TextWrapping, SaysWhenAWordHadToBeCutAcrossLines) {
    struct Case {
        const char* text;
        float width;
        bool cut;
    } cases[] = {
        {"Describe the card", 100, false},
        {"abcdefghij", 100, false}, // exactly the width
        {"abcdefghijk", 100, true},
        {"ab abcdefghijk", 100, true}, // its own line is still too narrow
        {"abcdefghijk", 0, false},     // no wrapping: too wide, but whole
        {"W", 5, false},               // a single code point cannot be cut
        {"> abcdefghi", 100, true},    // the bullet's indent leaves 80
        {"<b>abcd</b>efghijk", 100, true}, // one word, part bold, part plain
        {"short\nabcdefghijk", 100, true},  // in any paragraph
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Build(c.text, c.width).cutsAWord(), c.cut);
    }
}

TEST_F(TextWrapping, ARebuiltLayoutForgetsTheWordItCut) {
    const auto paragraphs = RichTextParser::Parse("abcdefghijk", true);
    auto layout = engine::TextLayout::Build(paragraphs, {font.get(), 20.0f, false}, 100, measurer);
    ASSERT_TRUE(layout.cutsAWord());
    layout.Rebuild(paragraphs, {font.get(), 20.0f, false}, 110, measurer);
    EXPECT_FALSE(layout.cutsAWord());
    layout.Rebuild(paragraphs, {nullptr, 20.0f, false}, 100, measurer);
    EXPECT_FALSE(layout.cutsAWord()); // nothing laid out
}

TEST_F(TextWrapping, PositionsRunsWithBoldWidthsAndHangingIndent) {
    const auto bold = Build("<b>ab</b>cd", 0);
    ASSERT_EQ(bold.lines().size(), 1u);
    const auto& runs = bold.lines()[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[1].x, 22.0f);
    EXPECT_FLOAT_EQ(bold.width(), 42.0f);

    const auto item = Build("> alpha beta", 100);
    ASSERT_EQ(item.lines().size(), 2u);
    EXPECT_FLOAT_EQ(item.lines()[0].runs[1].x, 20.0f); // after the bullet and a space
    EXPECT_FLOAT_EQ(item.lines()[1].runs[0].x, 20.0f); // wrapped text keeps the indent
    EXPECT_FLOAT_EQ(item.height(), 50.0f);
}

class Labels : public UiFixture {};

TEST_F(Labels, FilledFormatsShowTheirNumberAndOverflowIsReported) {
    auto* label = Place("Title", root, 360, 100, 100, 25)->AddComponent<engine::RichTextLabel>();
    label->set_fontSize(20);
    label->set_text(engine::Format("Round {0}", 2));
    EXPECT_EQ(label->layout().PlainText(), "Round 2");
    EXPECT_FALSE(label->IsOverflowing());

    label->set_text(engine::Format("{0} Words found", 12));
    EXPECT_EQ(label->layout().PlainText(), "12 Words\nfound");
    EXPECT_TRUE(label->IsOverflowing());
    EXPECT_FLOAT_EQ(label->preferredHeight(), 50.0f);

    label->set_wordWrap(false);
    EXPECT_EQ(label->layout().lines().size(), 1u);
    EXPECT_TRUE(label->IsOverflowing()); // too wide now
}

TEST_F(Labels, ACutWordIsReportedAtTheRectanglesWidth) {
    engine::GameObject* object = Place("Button", root, 360, 100, 100, 100);
    auto* label = object->AddComponent<engine::RichTextLabel>();
    label->set_fontSize(20);
    label->set_text("Wiederholung");
    // Three lines fit the rectangle's height: no overflow, yet the word is in pieces.
    EXPECT_FALSE(label->IsOverflowing());
    EXPECT_TRUE(label->CutsAWord());
    engine::RectTransform::Of(object)->set_sizeDelta({120, 100});
    EXPECT_FALSE(label->CutsAWord());
    engine::RectTransform::Of(object)->set_sizeDelta({100, 100});
    label->set_wordWrap(false);
    EXPECT_FALSE(label->CutsAWord());
    EXPECT_TRUE(label->IsOverflowing());
}

TEST_F(Labels, PlainLabelsShowMarkupAsText) {
    auto* label = Place("Name", root, 360, 100, 400, 50)->AddComponent<engine::Label>();
    label->set_text("<b>Bold</b>");
    EXPECT_EQ(label->layout().PlainText(), "<b>Bold</b>");
}

TEST_F(Labels, LayoutIsRebuiltOnlyWhenSomethingChanged) {
    auto* label = Place("Name", root, 360, 100, 400, 50)->AddComponent<engine::RichTextLabel>();
    label->set_text("Play!");
    label->layout();
    const auto serial = label->block().serial();
    // Cleared and set back within a frame: nothing to draw anew.
    label->set_text("");
    label->set_text("Play!");
    label->layout();
    EXPECT_EQ(label->block().serial(), serial);

    engine::RectTransform::Of(label->gameObject())->set_sizeDelta({300, 50});
    label->layout();
    EXPECT_NE(label->block().serial(), serial);
}

TEST_F(Labels, AFontSwitchKeepsTheStyleOfTheMaterial) {
    auto* label = Place("Title", root, 360, 100, 400, 50)->AddComponent<engine::RichTextLabel>();
    auto outlined = std::make_shared<engine::Material>();
    outlined->outlineWidth = 2.0f;
    outlined->outlineColor = {1, 0, 0, 1};
    label->set_fontSharedMaterial(outlined);

    auto greek = std::make_shared<engine::FontAsset>("base", "DejaVuSans.ttf", "");
    auto material = std::make_shared<engine::Material>(greek->material());
    material->CopyStyleFrom(*label->fontSharedMaterial());
    label->set_font(greek);
    EXPECT_EQ(label->fontSharedMaterial().get(), &greek->material()); // a new font drops the old material
    label->set_fontSharedMaterial(material);

    EXPECT_EQ(label->fontSharedMaterial()->outlineWidth, 2.0f);
    EXPECT_EQ(label->fontSharedMaterial()->outlineColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(label->fontSharedMaterial()->name, "base");
    EXPECT_EQ(greek->boldFile(), "DejaVuSans.ttf"); // no bold file: the regular one serves
}

} // namespace
} // namespace ui_testing
