// Animator: plays an AnimatorController on its object. Parameters are
// reached by id, computed once from the name:
//
//   static const int kOpen = engine::Animator::StringToHash("Open");
//   animator->controller = engine::AnimatorController::Load("Animators/Panel");
//   animator->SetBool(kOpen, false);
//   animator->IsInTransition(0);
//   animator->GetCurrentStateName(0) == "Closed";
//
// Animators advance in the engine's Animators frame step, by the frame's
// game time (a time scale of 0 holds them), in creation order. Each step
// first takes at most one transition per layer (none while one is blending;
// a trigger is used up by the transition it fires), then writes the values
// of the current state, or the blend of the two states of a transition,
// into the properties the clips name. During a transition the current
// state is still the one being left; it becomes the target once the blend
// is over. Becoming inactive forgets the state and the parameters, so the
// next activation starts from the default state with the parameters'
// default values, except those set in between: an object activated and
// given its parameters while its parents are still being switched on (its
// own activation then comes later) plays from them like any other. Setting
// a parameter that the controller does not have does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class Animator : public Component {
public:
    // The same id for the same name, in every run.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }
    void set_controller(std::shared_ptr<const AnimatorController> controller);

    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(int id) const;

    // Empty for a layer the controller does not have.
    const std::string& GetCurrentStateName(int layer) const;
    bool IsInTransition(int layer) const;
    // Seconds spent in the current state.
    float GetCurrentStateTime(int layer) const;

    // Advances by that many seconds (the Animators step, or a test).
    void Advance(float seconds);

    // Runs every active animator for the frame (the engine's Animators step).
    static void StepAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct LayerState {
        std::size_t state = 0;
        float time = 0.0f;
        bool transitioning = false;
        std::size_t transition = 0;
        float transitionTime = 0.0f;
        float targetTime = 0.0f;
    };
    struct Binding {
        const AnimationClip::Curve* curve;
        std::size_t layer;
        std::size_t state;
        Ref<GameObject> target;
    };

    void Rewind();
    void Bind();
    bool ConditionsHold(const AnimatorController::Transition& transition) const;
    void TakeTransitions(std::size_t layerIndex);
    void Apply() const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<bool> m_values;
    std::vector<LayerState> m_layers;
    std::vector<Binding> m_bindings;
};

} // namespace engine
