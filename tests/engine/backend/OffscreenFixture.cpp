#include "OffscreenFixture.h"

#include <cstdlib>

#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/ui/InputQueue.h"
#include "engine/ui/RectTransform.h"

namespace backend_testing {

void OffscreenFixture::SetUp() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::Engine::Reset();
    engine::InputQueue::Clear();
    const auto options = engine::SdlBackend::Options::Offscreen();
    std::string error;
    auto created = engine::SdlBackend::Create(options, error);
    if (!created) GTEST_SKIP() << "SDL cannot start here: " << error;
    backend = created.get();
    engine::Engine::Start(std::move(created));
    root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
}

void OffscreenFixture::TearDown() { engine::Engine::Reset(); }

engine::GameObject* OffscreenFixture::Place(const char* name, engine::GameObject* parent, const engine::Rect& r) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* rect = engine::RectTransform::Of(object);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->set_pivot({0, 1});
    rect->set_sizeDelta({r.width, r.height});
    rect->set_anchoredPosition({r.x, -r.y});
    return object;
}

void OffscreenFixture::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Step(1.0 / 60.0);
}

Pixels OffscreenFixture::Screenshot() {
    Pixels pixels;
    const auto file = folder.path() / "shot.png";
    if (!backend->SaveScreenshot(file)) return pixels;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return pixels;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return pixels;
    pixels.width = argb->w;
    pixels.height = argb->h;
    pixels.argb.resize(static_cast<std::size_t>(argb->w * argb->h));
    for (int y = 0; y < argb->h; ++y) {
        const auto* bytes = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes);
        std::copy(row, row + argb->w, pixels.argb.begin() + y * argb->w);
    }
    SDL_FreeSurface(argb);
    return pixels;
}

Pixels OffscreenFixture::Presented() {
    Pixels pixels;
    if (!backend->ReadPixels(pixels.argb, pixels.width, pixels.height)) return {};
    return pixels;
}

} // namespace backend_testing
