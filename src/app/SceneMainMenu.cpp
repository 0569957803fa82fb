// The splash, the main menu and the top bar every other screen wears.
#include <filesystem>
#include <string>

#include "app/SceneParts.h"
#include "app/SceneStyle.h"
#include "engine/core/Paths.h"
#include "engine/core/UrlOpener.h"
#include "locale/S_Locate.h"
#include "screens/CountryFlag.h"
#include "screens/MainMenu.h"
#include "screens/Splash.h"

namespace app {
namespace {

using style::Band;
using style::Box;

constexpr float kTopBarHeight = 120.0f;

// A file address for a path: every byte outside the unreserved set and "/"
// percent-encoded, so that a folder with spaces stays one valid address.
std::string FileAddress(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    for (const unsigned char c : path.generic_string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            address += static_cast<char>(c);
        } else {
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 0x0F];
        }
    }
    return address;
}

// The privacy page shipped with the game in the current language, English
// when that language has none.
void OpenPrivacyPage() {
    const S_Locate* locate = S_Locate::Instance();
    const std::filesystem::path folder = std::filesystem::absolute(engine::Paths::AssetsPath() / "Privacy");
    std::filesystem::path page = folder / "en.html";
    if (locate && locate->CurrentLanguage()) {
        const std::filesystem::path own = folder / (locate->CurrentLanguage()->Alpha2() + ".html");
        std::error_code error;
        if (std::filesystem::is_regular_file(own, error)) page = own;
    }
    engine::UrlOpener::OpenURL(FileAddress(page));
}

// The flag of the version in play, shown on the country button.
void FollowFlag(engine::Image* flag) {
    S_Locate* locate = S_Locate::Instance();
    if (!locate) return;
    auto show = [flag = engine::Ref<engine::Image>(flag)] {
        const S_Locate* current = S_Locate::Instance();
        if (!flag || !current || !current->CurrentCountry() || !current->CurrentLanguage()) return;
        for (const CountryFlag& entry : CountryFlag::ShippedVersions()) {
            if (entry.CountryCode == current->CurrentCountry()->Alpha2() &&
                entry.LanguageCode == current->CurrentLanguage()->Alpha2()) {
                flag->sprite = entry.Flag;
            }
        }
    };
    show();
    locate->OnCountryChangedDelegate.Add([show](const Brakmo::ISO3166Country&) { show(); });
}

} // namespace

TopBar* BuildTopBar(engine::GameObject* panel, std::string_view titleKey, const SceneContext& ctx, bool settings,
                    bool home) {
    engine::GameObject* bar = style::Child(panel, "TopBar", Band(0.0f, kTopBarHeight, 0.0f));
    bar->SetActive(false);
    bar->AddComponent<engine::Image>()->color = style::kDusk;
    auto* top = bar->AddComponent<TopBar>();
    const style::Place title = Band(10.0f, kTopBarHeight - 20.0f, 130.0f);
    top->TitleTextID = std::string(titleKey);
    top->TobBarTitle = titleKey.empty() ? style::Slot(bar, "Title", title, 40.0f, true)
                                        : style::Text(bar, "Title", titleKey, ctx.core, title, 40.0f, true);
    top->HomeButton = style::PlainButton(bar, "HomeButton", Box(0.0f, 0.5f, 100.0f, 100.0f), style::kNight);
    engine::RectTransform::Of(top->HomeButton->gameObject())->set_anchoredPosition({70.0f, 0.0f});
    style::Picture(top->HomeButton->gameObject(), "Icon", "Icons/Back.svg", Box(0.5f, 0.5f, 64.0f, 64.0f));
    top->HomeButton->onClick.Add(top, &TopBar::GoToHome);
    top->SettingsButton = style::PlainButton(bar, "SettingsButton", Box(1.0f, 0.5f, 100.0f, 100.0f), style::kNight);
    engine::RectTransform::Of(top->SettingsButton->gameObject())->set_anchoredPosition({-70.0f, 0.0f});
    style::Picture(top->SettingsButton->gameObject(), "Icon", "Icons/Settings.svg", Box(0.5f, 0.5f, 64.0f, 64.0f));
    top->SettingsButton->onClick.Add(top, &TopBar::ShowSettings);
    top->IsSettingsButton = settings;
    top->IsHomeButton = home;
    bar->SetActive(true);
    return top;
}

engine::Animator* BuildSplash(const SceneContext& ctx) {
    engine::Animator* panel = style::Panel(ctx.canvas, "Splash", style::kNight);
    engine::GameObject* object = panel->gameObject();
    style::Picture(object, "Logo", "Logo.svg", Box(0.5f, 0.58f, 640.0f, 420.0f));
    style::Slot(object, "Title", Box(0.5f, 0.32f, 640.0f, 140.0f), 110.0f, true)->set_text("<b>Vandra!</b>");
    auto* splash = object->AddComponent<Splash>();
    splash->m_SplashTimeOut = 2.0f;
    splash->m_MainMenuAnim = ctx.mainMenu;
    return panel;
}

engine::Animator* BuildMainMenu(const SceneContext& ctx) {
    engine::Animator* panel = style::Panel(ctx.canvas, "MainMenu", style::kNight);
    engine::GameObject* menu = panel->gameObject();
    menu->AddComponent<MainMenu>();
    style::Picture(menu, "Logo", "Logo.svg", Box(0.5f, 0.82f, 560.0f, 300.0f));

    auto open = [screens = engine::Ref<Brakmo::ScreenManager>(ctx.screens)](engine::Animator* target) {
        return [screens, target = engine::Ref<engine::Animator>(target)] {
            if (screens && target) screens->OpenPanel(target.get());
        };
    };
    // Play first: the panel's first control is the one a keyboard selects.
    engine::Button* play =
        style::TextButton(menu, "PlayButton", "TXT_PlayBTN", ctx.core, Band(440.0f, 160.0f, 80.0f), style::kAccent);
    play->onClick.Add(open(ctx.gamePanel));
    play->gameObject()->Find("Text")->GetComponent<engine::RichTextLabel>()->color = style::kNight;
    style::TextButton(menu, "RulesButton", "TXT_Rules", ctx.core, Band(640.0f, 110.0f, 80.0f), style::kDusk)
        ->onClick.Add(open(ctx.rules));
    style::TextButton(menu, "CreditsButton", "TXT_CreditsTopBar", ctx.core, Band(770.0f, 110.0f, 80.0f), style::kDusk)
        ->onClick.Add(open(ctx.credits));
    style::TextButton(menu, "PrivacyButton", "TXT_PrivacyPolicies", ctx.core, Band(900.0f, 110.0f, 80.0f),
                      style::kDusk)
        ->onClick.Add(&OpenPrivacyPage);
    engine::Button* country =
        style::PlainButton(menu, "CountryButton", Box(0.5f, 0.0f, 180.0f, 120.0f), style::kDusk);
    engine::RectTransform::Of(country->gameObject())->set_anchoredPosition({0.0f, 110.0f});
    country->onClick.Add(open(ctx.countryChoice));
    FollowFlag(style::Picture(country->gameObject(), "Flag", "Flags/GB.svg", Box(0.5f, 0.5f, 150.0f, 100.0f)));
    // The menu fades in and out as every panel does; now and then, at the
    // "Idle" trigger, its logo bounces once. Given once the logo its clips
    // name exists.
    panel->set_controller(engine::AnimatorController::Load("Animators/MainMenu"));
    return panel;
}

} // namespace app
