#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// A panel that fades over 0.25 s, and a trigger "Shake" from any state that
// plays for 0.5 s and goes back to "Open" once played through.
const char* kPanel = R"({
  "Parameters": [{"Name": "Open", "Type": "Bool"}, {"Name": "Shake", "Type": "Trigger"}],
  "Layers": [{"Name": "Base", "DefaultState": "Closed",
    "States": [
      {"Name": "Open", "Clip": {"Curves": [{"Property": "alpha", "Keys": [[0, 1]]}]}},
      {"Name": "Closed", "Clip": {"Curves": [{"Property": "alpha", "Keys": [[0, 0]]}]}},
      {"Name": "Shaking", "Clip": {"Curves": [
        {"Property": "alpha", "Keys": [[0, 1]]},
        {"Path": "Window", "Property": "position", "Keys": [[0, [0, 0]], [0.25, [20, 0]], [0.5, [0, 0]]]},
        {"Path": "Window", "Property": "color", "Keys": [[0, [1, 0, 0, 1]], [0.5, [1, 1, 1, 1]]]}]}}],
    "Transitions": [
      {"From": "Closed", "To": "Open", "Duration": 0.25, "Conditions": [{"Parameter": "Open"}]},
      {"From": "Open", "To": "Closed", "Duration": 0.25, "Conditions": [{"Parameter": "Open", "Mode": "IfNot"}]},
      {"From": "Any", "To": "Shaking", "Conditions": [{"Parameter": "Shake"}]},
      {"From": "Shaking", "To": "Open", "ExitTime": 1.0}]}]})";

std::shared_ptr<const AnimatorController> Controller(const char* text) {
    auto controller = std::make_shared<AnimatorController>();
    EXPECT_TRUE(controller->ReadJson(nlohmann::json::parse(text))) << controller->error();
    return controller;
}

class Animators : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        panel = engine::GameObject::Create("Panel");
        window = engine::GameObject::Create("Window", panel);
        window->AddComponent<engine::Image>();
        animator = panel->AddComponent<Animator>();
        animator->set_controller(Controller(kPanel));
    }
    float Alpha() const { return panel->GetComponent<engine::CanvasGroup>()->alpha; }
    std::string State() const { return animator->GetCurrentStateName(0); }

    const int kOpen = Animator::StringToHash("Open");
    const int kShake = Animator::StringToHash("Shake");
    engine::GameObject* panel = nullptr;
    engine::GameObject* window = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animators, APanelReachesClosedOnceOpenGoesFalseAndTheBlendIsOver) {
    EXPECT_EQ(State(), "Closed");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f); // the default state is applied at once
    animator->SetBool(kOpen, true);
    StepFrames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Closed"); // still the state being left
    StepSeconds(0.25);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Open");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    animator->SetBool(kOpen, false);
    StepFrames(1);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Open");
    StepFrames(6); // 7/15 of the way
    EXPECT_NEAR(Alpha(), 8.0f / 15.0f, 1e-4);
    StepSeconds(0.25);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_EQ(State(), "Closed");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(Animators, RunOnGameTime) {
    animator->SetBool(kOpen, true);
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(1.0);
    EXPECT_EQ(State(), "Closed");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    engine::Time::SetTimeScale(2.0f);
    StepFrames(8); // 8 frames at twice the speed: past 0.25 s of game time
    EXPECT_EQ(State(), "Open");
}

TEST_F(Animators, ATriggerFiresOnceAndWaitsWhileABlendRuns) {
    animator->SetBool(kOpen, true);
    StepFrames(1);
    animator->SetTrigger(kShake); // set during the blend: taken after it
    StepFrames(5);
    EXPECT_TRUE(animator->IsInTransition(0));
    StepSeconds(0.25); // the blend ends after 15 frames; the shake then runs 6
    EXPECT_EQ(State(), "Shaking");
    StepFrames(9); // a quarter of a second into the shake
    const auto* rect = window->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->animationOffset().x, 20.0f, 1.5f);
    EXPECT_LT(window->GetComponent<engine::Image>()->color.g, 1.0f);
    StepSeconds(0.3);
    EXPECT_EQ(State(), "Open"); // played through: back, and the trigger was used up
    StepSeconds(0.5);
    EXPECT_EQ(State(), "Open");
    EXPECT_FLOAT_EQ(window->GetComponent<engine::Image>()->color.g, 1.0f);
}

TEST_F(Animators, ActivationRewindsAndUnknownParametersAreIgnored) {
    animator->SetBool(kOpen, true);
    StepSeconds(0.5);
    ASSERT_EQ(State(), "Open");
    animator->SetBool(Animator::StringToHash("Missing"), true);
    animator->SetTrigger(kOpen); // a bool is not a trigger
    EXPECT_FALSE(animator->HasParameter(Animator::StringToHash("Missing")));
    EXPECT_FALSE(animator->GetBool("Missing"));
    EXPECT_TRUE(animator->GetBool(kOpen));

    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(State(), "Closed");
    EXPECT_FALSE(animator->GetBool(kOpen));
    EXPECT_EQ(Animator::StringToHash("Open"), kOpen);
    EXPECT_NE(Animator::StringToHash("Open"), Animator::StringToHash("open"));
}

// Opens a panel when its own object is switched on, as a screen manager
// does: activates the panel and sets its "Open", in either order.
class PanelOpener : public engine::Component {
public:
    Animator* panel = nullptr;
    bool openBeforeActivating = false;

protected:
    void OnEnable() override {
        if (openBeforeActivating) panel->SetBool("Open", true);
        panel->gameObject()->SetActive(true);
        if (!openBeforeActivating) panel->SetBool("Open", true);
    }
    void OnDisable() override { panel->gameObject()->SetActive(false); }
};

class PanelsOpenedWithTheirScreen : public testing_support::EngineTest {};

// However deep the panel sits under the screen, and whichever comes first,
// the panel opened from the screen's activation plays into "Open" and stays
// there, each time the screen is switched on.
TEST_F(PanelsOpenedWithTheirScreen, ReachOpenAtAnyDepthBelowTheScreen) {
    struct Case {
        int containers;
        bool openBeforeActivating;
    } cases[] = {{0, false}, {1, false}, {2, false}, {0, true}, {1, true}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.containers << " containers, Open set "
                                        << (c.openBeforeActivating ? "before" : "after") << " activating");
        engine::GameObject* screen = engine::GameObject::Create("Screen");
        screen->SetActive(false);
        engine::GameObject* parent = screen;
        for (int i = 0; i < c.containers; ++i) parent = engine::GameObject::Create("Container", parent);
        engine::GameObject* panelObject = engine::GameObject::Create("Panel", parent);
        panelObject->SetActive(false);
        auto* panel = panelObject->AddComponent<Animator>();
        panel->set_controller(Controller(kPanel));
        auto* opener = screen->AddComponent<PanelOpener>();
        opener->panel = panel;
        opener->openBeforeActivating = c.openBeforeActivating;

        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(testing::Message() << "opening " << opening);
            screen->SetActive(true);
            ASSERT_TRUE(panelObject->activeInHierarchy());
            EXPECT_TRUE(panel->GetBool("Open"));
            StepSeconds(0.5);
            EXPECT_EQ(panel->GetCurrentStateName(0), "Open");
            EXPECT_FALSE(panel->IsInTransition(0));
            EXPECT_FLOAT_EQ(panelObject->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
            screen->SetActive(false);
        }
        engine::GameObject::Destroy(screen);
    }
}

TEST(AnimatorControllers, MalformedControllersAreRejectedWithTheReason) {
    struct Case {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"Layers": []})", "at least one layer"},
        {R"({"Layers": [{"States": [{"Name": "A"}], "Transitions": [{"From": "A", "To": "B", "ExitTime": 1}]}]})",
         "names an unknown state"},
        {R"({"Layers": [{"States": [{"Name": "A"}, {"Name": "B"}], "Transitions": [{"From": "A", "To": "B"}]}]})",
         "needs a condition or an exit time"},
        {R"({"Parameters": [{"Name": "Open", "Type": "Float"}], "Layers": [{"States": [{"Name": "A"}]}]})",
         "unknown type 'Float'"},
        {R"({"Layers": [{"States": [{"Name": "A", "Clip": {"Curves": [{"Property": "size", "Keys": [[0, 1]]}]}}]}]})",
         "state 'A'"},
        {R"({"Layers": [{"States": [{"Name": "A", "Clip": {"Curves": [{"Property": "scale", "Keys": [[0, 1]]}]}}]}]})",
         "malformed"},
        {R"({"Layers": [{"DefaultState": "Z", "States": [{"Name": "A"}]}]})", "DefaultState"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture capture;
        AnimatorController controller;
        EXPECT_FALSE(controller.ReadJson(nlohmann::json::parse(c.json)));
        EXPECT_NE(controller.error().find(c.reason), std::string::npos) << controller.error();
        EXPECT_TRUE(capture.Contains(engine::LogType::Error, c.reason));
    }
}

TEST(AnimatorControllers, TheShippedPanelControllerOpensAndCloses) {
    engine::Resources::SetRoot(engine::Paths::AssetsPath() / "Resources");
    const auto panel = AnimatorController::Load("Animators/Panel");
    ASSERT_TRUE(panel);
    Animator* animator = nullptr;
    engine::Engine::Reset();
    engine::Engine::Start(std::make_unique<engine::HeadlessBackend>());
    animator = engine::GameObject::Create("Panel")->AddComponent<Animator>();
    animator->set_controller(panel);
    animator->SetBool("Open", true);
    for (int i = 0; i < 30; ++i) engine::Engine::Step(1.0 / 60.0);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Open");
    animator->SetBool("Open", false);
    for (int i = 0; i < 30; ++i) engine::Engine::Step(1.0 / 60.0);
    EXPECT_EQ(animator->GetCurrentStateName(0), "Closed");
    EXPECT_FALSE(animator->IsInTransition(0));
    engine::Engine::Reset();
}

} // namespace
