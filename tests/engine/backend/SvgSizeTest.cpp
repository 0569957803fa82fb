#include <gtest/gtest.h>

#include <optional>

#include "engine/backend/sdl/SvgSize.h"

namespace {

TEST(SvgSize, ReadsTheRootElementsSizeAsTheRasteriserDoes) {
    struct Case {
        const char* document;
        std::optional<engine::SvgSize> size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="690" height="220" viewBox="0 0 345 110">)", {{690, 220}}},
        {R"(<?xml version="1.0"?><svg width='96px' height='48.5px'><path stroke-width="4"/></svg>)", {{96, 48.5f}}},
        {R"(<svg viewBox="0 0 48 32"><rect width="10" height="10"/></svg>)", {{48, 32}}},
        {R"(<svg viewBox="-5,-5,120,80">)", {{120, 80}}},
        // A stroke-width is not the width.
        {R"(<svg stroke-width="3" viewBox="0 0 20 10">)", {{20, 10}}},
        {R"(<svg width="50%" height="50%">)", std::nullopt},
        {R"(<svg width="10mm" height="10mm">)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg>)", std::nullopt},
        {R"(<svg width="10" height="10")", std::nullopt},
        {"not a picture", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const auto size = engine::ReadSvgSize(c.document);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (!size) continue;
        EXPECT_FLOAT_EQ(size->width, c.size->width);
        EXPECT_FLOAT_EQ(size->height, c.size->height);
    }
}

} // namespace
