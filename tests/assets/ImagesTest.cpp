// The shipped pictures, loaded through SDL2_image as the game loads them: its
// SVG renderer draws shapes only, so a picture that leans on text, filters or
// outside files shows up blank or broken on the device, not in an editor.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Paths.h"

namespace {

namespace fs = std::filesystem;

fs::path ImagesFolder() { return engine::Paths::AssetsPath() / "Images"; }

struct Rgb {
    int r, g, b;
};

struct Rgba {
    std::uint8_t r, g, b, a;
};

std::string Describe(Rgba p) {
    std::ostringstream text;
    text << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
    return text.str();
}

// A decoded picture as plain RGBA pixels, whatever layout the loader chose.
class Picture {
public:
    // width and height 0: the size the file itself declares.
    explicit Picture(const fs::path& file, int width = 0, int height = 0) {
        SDL_Surface* loaded = nullptr;
        if (width == 0) {
            loaded = IMG_Load(file.string().c_str());
        } else if (SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb")) {
            loaded = IMG_LoadSizedSVG_RW(source, width, height);
            SDL_RWclose(source);
        }
        if (!loaded) {
            error_ = IMG_GetError();
            return;
        }
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
        if (!surface_) error_ = SDL_GetError();
    }

    bool Loaded() const { return surface_ != nullptr; }
    const std::string& Error() const { return error_; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }

    Rgba At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // fx, fy in [0, 1): a point given as a share of the width and height.
    Rgba AtShare(double fx, double fy) const {
        return At(static_cast<int>(fx * Width()), static_cast<int>(fy * Height()));
    }

    template <typename Visit>
    void ForEachPixel(Visit visit) const {
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) visit(At(x, y));
    }

private:
    struct FreeSurface {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    std::unique_ptr<SDL_Surface, FreeSurface> surface_;
    std::string error_;
};

std::vector<fs::path> PicturesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Images, EveryPictureTheScreensUseIsShipped) {
    const char* const required[] = {
        "Logo.svg",
        "Flags/FR.svg", "Flags/GR.svg", "Flags/GB.svg", "Flags/PL.svg",
        "Flags/NL.svg", "Flags/ES.svg", "Flags/ES-ca.svg", "Flags/CA.svg",
        "Rounds/Round1.svg", "Rounds/Round2.svg", "Rounds/Round3.svg",
        "Teams/Team1.svg", "Teams/Team2.svg", "Teams/Team3.svg", "Teams/Team4.svg",
        "Icons/Found.svg", "Icons/Pass.svg", "Icons/Error.svg", "Icons/Settings.svg",
        "Icons/Back.svg", "Icons/Close.svg", "Icons/Share.svg", "Icons/Rules.svg",
        "Icons/Credits.svg", "Icons/Privacy.svg", "Icons/Biographies.svg", "Icons/Play.svg",
        "Icons/Timer.svg", "Icons/Next.svg",
        "LogoIcon.svg", // the window's
    };
    for (const char* name : required) EXPECT_TRUE(fs::is_regular_file(ImagesFolder() / name)) << name;
}

// Window managers show icons square: a wide picture would come out squashed.
TEST(Images, TheWindowIconIsSquareOnATransparentGround) {
    const Picture icon(ImagesFolder() / "LogoIcon.svg");
    ASSERT_TRUE(icon.Loaded()) << icon.Error();
    EXPECT_EQ(icon.Width(), icon.Height());
    EXPECT_GE(icon.Width(), 128);
    EXPECT_EQ(icon.At(0, 0).a, 0);
    EXPECT_EQ(icon.AtShare(0.5, 0.5).a, 255);
}

// Each file is self-contained and uses only what the loader draws, and it
// decodes to a surface with a fair share of solid pixels, not an empty one.
TEST(Images, EveryPictureDecodesToAVisibleSurface) {
    const auto files = PicturesUnder(ImagesFolder());
    ASSERT_FALSE(files.empty()) << "no pictures under " << ImagesFolder();
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::string source = ReadText(file);
        EXPECT_NE(source.find("viewBox="), std::string::npos);
        // Text and filters are not drawn; href would pull in another file or a <use> copy.
        for (const char* unsupported : {"<text", "<filter", "<image", "<use", "href", "@import"})
            EXPECT_EQ(source.find(unsupported), std::string::npos) << unsupported;

        const Picture picture(file);
        ASSERT_TRUE(picture.Loaded()) << picture.Error();
        ASSERT_GT(picture.Width(), 0);
        ASSERT_GT(picture.Height(), 0);
        long opaque = 0;
        picture.ForEachPixel([&](Rgba p) { opaque += p.a >= 250 ? 1 : 0; });
        EXPECT_GT(opaque, static_cast<long>(picture.Width()) * picture.Height() / 20);
    }
}

struct Sample {
    double fx, fy;  // where, as a share of the width and height
    Rgb colour;
};

struct FlagCase {
    const char* file;
    double aspect;  // width / height
    std::vector<Sample> samples;
};

constexpr Rgb kWhite{255, 255, 255};

std::vector<Sample> Stripes(int count, double fx, Rgb even, Rgb odd) {
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) samples.push_back({fx, (i + 0.5) / count, i % 2 == 0 ? even : odd});
    return samples;
}

std::vector<Sample> Join(std::vector<Sample> a, const std::vector<Sample>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<FlagCase> FlagCases() {
    constexpr Rgb franceBlue{0x00, 0x00, 0x91}, franceRed{0xE1, 0x00, 0x0F};
    constexpr Rgb dutchRed{0xAE, 0x1C, 0x28}, dutchBlue{0x21, 0x46, 0x8B};
    constexpr Rgb polishRed{0xDC, 0x14, 0x3C};
    constexpr Rgb spanishRed{0xAA, 0x15, 0x1B}, spanishYellow{0xF1, 0xBF, 0x00};
    constexpr Rgb catalanGold{0xFC, 0xDD, 0x09}, catalanRed{0xDA, 0x12, 0x1A};
    constexpr Rgb greekBlue{0x0D, 0x5E, 0xAF};
    constexpr Rgb unionBlue{0x01, 0x21, 0x69}, unionRed{0xC8, 0x10, 0x2E};
    constexpr Rgb canadaRed{0xD5, 0x2B, 0x1E};
    // The Union Flag in its 60 x 30 construction units.
    auto union60 = [](double x, double y, Rgb c) { return Sample{x / 60, y / 30, c}; };
    // Canada in 960 x 480 units: the white square spans 240 to 720.
    auto canada960 = [](double x, double y, Rgb c) { return Sample{x / 960, y / 480, c}; };
    return {
        {"FR.svg", 1.5, {{1. / 6, .5, franceBlue}, {.5, .5, kWhite}, {5. / 6, .5, franceRed}}},
        {"NL.svg", 1.5, {{.5, 1. / 6, dutchRed}, {.5, .5, kWhite}, {.5, 5. / 6, dutchBlue}}},
        {"PL.svg", 1.6, {{.5, .25, kWhite}, {.5, .75, polishRed}}},
        {"ES.svg", 1.5, {{.5, .12, spanishRed}, {.5, .3, spanishYellow}, {.5, .7, spanishYellow}, {.5, .88, spanishRed}}},
        // Nine stripes, gold first and last, so four red ones.
        {"ES-ca.svg", 1.5, Stripes(9, .5, catalanGold, catalanRed)},
        // Nine stripes in the fly, blue first; the canton, five stripes high,
        // is blue with a white cross one stripe wide and no stripes of its own.
        {"GR.svg", 1.5,
         Join(Stripes(9, .75, greekBlue, kWhite),
              {{5. / 27, 5. / 18, kWhite}, {5. / 27, 1. / 18, kWhite}, {1. / 27, 5. / 18, kWhite},
               {2. / 27, 3. / 18, greekBlue}, {8. / 27, 7. / 18, greekBlue}, {2. / 27, 9. / 18, greekBlue}})},
        // Cross at the centre; the red saltire is counterchanged: below the
        // diagonal at the upper hoist, above it at the upper fly, and the
        // other way round at the bottom.
        {"GB.svg", 2.0,
         {union60(30, 15, unionRed), union60(30, 2, unionRed), union60(3, 15, unionRed),
          union60(26, 5, kWhite), union60(10, 11, kWhite), union60(15, 2, unionBlue), union60(45, 28, unionBlue),
          union60(12, 7.1, unionRed), union60(12, 4.9, kWhite), union60(48, 4.9, unionRed), union60(48, 7.1, kWhite),
          union60(12, 25.1, unionRed), union60(12, 22.9, kWhite), union60(48, 22.9, unionRed),
          union60(48, 25.1, kWhite)}},
        // Red bands a quarter wide; the leaf fills the white square's middle,
        // with white between its lower points and its stem.
        {"CA.svg", 2.0,
         {canada960(120, 240, canadaRed), canada960(840, 240, canadaRed), canada960(260, 40, kWhite),
          canada960(480, 24, kWhite), canada960(480, 240, canadaRed), canada960(480, 70, canadaRed),
          canada960(330, 240, canadaRed), canada960(630, 240, canadaRed), canada960(480, 425, canadaRed),
          canada960(440, 410, kWhite), canada960(520, 410, kWhite), canada960(300, 120, kWhite)}},
    };
}

TEST(Images, FlagsShowTheirColoursInTheirProportions) {
    for (const auto& flag : FlagCases()) {
        SCOPED_TRACE(flag.file);
        const Picture picture(ImagesFolder() / "Flags" / flag.file);
        ASSERT_TRUE(picture.Loaded()) << picture.Error();
        EXPECT_NEAR(static_cast<double>(picture.Width()) / picture.Height(), flag.aspect, 0.02);
        for (const auto& sample : flag.samples) {
            const Rgba p = picture.AtShare(sample.fx, sample.fy);
            const int off = std::max({std::abs(p.r - sample.colour.r), std::abs(p.g - sample.colour.g),
                                      std::abs(p.b - sample.colour.b)});
            EXPECT_TRUE(p.a == 255 && off <= 12)
                << "at (" << sample.fx << ", " << sample.fy << ") found " << Describe(p) << ", expected rgb("
                << sample.colour.r << ", " << sample.colour.g << ", " << sample.colour.b << ")";
        }
    }
}

// Icons and team pictures are tinted by the game: they must be white or grey
// only, on a transparent ground, or the tint turns muddy.
TEST(Images, TintedPicturesAreNeutralOnTransparent) {
    std::vector<fs::path> files = PicturesUnder(ImagesFolder() / "Icons");
    const auto teams = PicturesUnder(ImagesFolder() / "Teams");
    files.insert(files.end(), teams.begin(), teams.end());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const Picture picture(file);
        ASSERT_TRUE(picture.Loaded()) << picture.Error();
        EXPECT_EQ(picture.At(0, 0).a, 0) << "the ground must be transparent";
        EXPECT_EQ(picture.At(picture.Width() - 1, picture.Height() - 1).a, 0) << "the ground must be transparent";
        int worst = 0;
        Rgba worstPixel{};
        picture.ForEachPixel([&](Rgba p) {
            if (p.a < 32) return;  // the faintest edge pixels carry no colour worth judging
            const int spread = std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
            if (spread > worst) {
                worst = spread;
                worstPixel = p;
            }
        });
        EXPECT_LE(worst, 6) << "coloured pixel " << Describe(worstPixel);
    }
}

// Players who cannot tell the team colours apart tell the teams by shape, so
// no two team pictures may share a silhouette.
TEST(Images, TeamPicturesDifferInShape) {
    constexpr int kSize = 128;
    std::vector<std::vector<bool>> silhouettes;
    for (int team = 1; team <= 4; ++team) {
        const Picture picture(ImagesFolder() / "Teams" / ("Team" + std::to_string(team) + ".svg"), kSize, kSize);
        ASSERT_TRUE(picture.Loaded()) << "Team" << team << ": " << picture.Error();
        ASSERT_EQ(picture.Width(), kSize);
        ASSERT_EQ(picture.Height(), kSize);
        std::vector<bool> inside;
        picture.ForEachPixel([&](Rgba p) { inside.push_back(p.a >= 128); });
        silhouettes.push_back(std::move(inside));
    }
    for (std::size_t a = 0; a < silhouettes.size(); ++a) {
        for (std::size_t b = a + 1; b < silhouettes.size(); ++b) {
            long differing = 0;
            for (std::size_t i = 0; i < silhouettes[a].size(); ++i) differing += silhouettes[a][i] != silhouettes[b][i];
            EXPECT_GT(differing, kSize * kSize / 20) << "Team" << a + 1 << " and Team" << b + 1 << " look alike";
        }
    }
}

}  // namespace
