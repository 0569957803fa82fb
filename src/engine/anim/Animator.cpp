#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct AnimatorRegistry {
    std::vector<Animator*> animators; // creation order
    int step = 0;
};

AnimatorRegistry& Registry() {
    static AnimatorRegistry registry;
    return registry;
}

const std::string& NoName() {
    static const std::string none;
    return none;
}

void Write(GameObject* target, AnimationClip::Property property, const AnimationClip::Value& v) {
    switch (property) {
    case AnimationClip::Property::Alpha:
        if (auto* group = target->GetComponent<CanvasGroup>()) group->alpha = v[0];
        break;
    case AnimationClip::Property::Position:
        if (auto* rect = target->GetComponent<RectTransform>()) rect->set_animationOffset({v[0], v[1]});
        break;
    case AnimationClip::Property::Scale:
        if (auto* rect = target->GetComponent<RectTransform>()) rect->set_localScale({v[0], v[1]});
        break;
    case AnimationClip::Property::Color:
        if (auto* graphic = target->GetComponent<Graphic>()) graphic->color = {v[0], v[1], v[2], v[3]};
        break;
    }
}

} // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(hash);
}

void Animator::StepAll() {
    auto& animators = Registry().animators;
    const float seconds = Time::deltaTime();
    const std::size_t count = animators.size(); // those made during the step start next frame
    for (std::size_t i = 0; i < count && i < animators.size(); ++i) {
        if (animators[i]->isActiveAndEnabled()) animators[i]->Advance(seconds);
    }
}

void Animator::Awake() {
    auto& registry = Registry();
    registry.animators.push_back(this);
    if (!Engine::HasStep(registry.step)) registry.step = Engine::AddStep(FrameStep::Animators, StepAll);
}

void Animator::OnDestroy() { std::erase(Registry().animators, this); }

// The rewind happens on the way out, not on the way in: parameters set
// while the object is still inactive (its parent's activation may reach it
// only after a manager has opened it) must survive its activation.
void Animator::OnEnable() {
    Bind();
    Apply();
}

void Animator::OnDisable() { Rewind(); }

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    Bind();
    Rewind();
    if (isActiveAndEnabled()) Apply();
}

void Animator::Rewind() {
    m_values.clear();
    m_layers.clear();
    if (!m_controller) return;
    for (const auto& parameter : m_controller->parameters()) {
        m_values.push_back(parameter.type == AnimatorController::ParameterType::Bool && parameter.defaultValue);
    }
    for (const auto& layer : m_controller->layers()) {
        LayerState state;
        state.state = layer.defaultState;
        m_layers.push_back(state);
    }
}

void Animator::Bind() {
    m_bindings.clear();
    if (!m_controller || !gameObject()) return;
    const auto& layers = m_controller->layers();
    for (std::size_t l = 0; l < layers.size(); ++l) {
        for (std::size_t s = 0; s < layers[l].states.size(); ++s) {
            for (const auto& curve : layers[l].states[s].clip.curves()) {
                GameObject* target = curve.path.empty() ? gameObject() : gameObject()->Find(curve.path);
                if (!target) {
                    Debug::LogWarning("Animator of '" + gameObject()->Path() + "': no object at '" + curve.path + "'.",
                                      this);
                    continue;
                }
                // The properties live on components that the animation needs in place.
                if (curve.property == AnimationClip::Property::Alpha && !target->GetComponent<CanvasGroup>()) {
                    target->AddComponent<CanvasGroup>();
                }
                if (curve.property == AnimationClip::Property::Position ||
                    curve.property == AnimationClip::Property::Scale) {
                    RectTransform::Of(target);
                }
                m_bindings.push_back(Binding{&curve, l, s, target});
            }
        }
    }
}

void Animator::SetBool(int id, bool value) {
    const auto index = m_controller ? m_controller->FindParameter(id) : std::nullopt;
    if (index && m_controller->parameters()[*index].type == AnimatorController::ParameterType::Bool &&
        *index < m_values.size()) {
        m_values[*index] = value;
    }
}

bool Animator::GetBool(int id) const {
    const auto index = m_controller ? m_controller->FindParameter(id) : std::nullopt;
    return index && *index < m_values.size() && m_values[*index];
}

void Animator::SetTrigger(int id) {
    const auto index = m_controller ? m_controller->FindParameter(id) : std::nullopt;
    if (index && m_controller->parameters()[*index].type == AnimatorController::ParameterType::Trigger &&
        *index < m_values.size()) {
        m_values[*index] = true;
    }
}

void Animator::ResetTrigger(int id) {
    const auto index = m_controller ? m_controller->FindParameter(id) : std::nullopt;
    if (index && m_controller->parameters()[*index].type == AnimatorController::ParameterType::Trigger &&
        *index < m_values.size()) {
        m_values[*index] = false;
    }
}

bool Animator::HasParameter(int id) const { return m_controller && m_controller->FindParameter(id).has_value(); }

const std::string& Animator::GetCurrentStateName(int layer) const {
    if (!m_controller || layer < 0 || static_cast<std::size_t>(layer) >= m_layers.size()) return NoName();
    const auto index = static_cast<std::size_t>(layer);
    return m_controller->layers()[index].states[m_layers[index].state].name;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<std::size_t>(layer) < m_layers.size() &&
           m_layers[static_cast<std::size_t>(layer)].transitioning;
}

float Animator::GetCurrentStateTime(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= m_layers.size()) return 0.0f;
    return m_layers[static_cast<std::size_t>(layer)].time;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& transition) const {
    for (const auto& condition : transition.conditions) {
        const bool value = m_values[condition.parameter];
        if (condition.mode == AnimatorController::ConditionMode::If ? !value : value) return false;
    }
    return true;
}

void Animator::TakeTransitions(std::size_t layerIndex) {
    LayerState& state = m_layers[layerIndex];
    if (state.transitioning) return;
    const auto& layer = m_controller->layers()[layerIndex];
    const AnimationClip& clip = layer.states[state.state].clip;
    const float played = clip.length() > 0.0f ? state.time / clip.length() : 1.0f;
    // Transitions from any state are looked at first, then the current state's, each in order.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
            const auto& transition = layer.transitions[i];
            const bool fromAny = !transition.from;
            if (fromAny != (pass == 0)) continue;
            if (fromAny ? transition.to == state.state : *transition.from != state.state) continue;
            if (transition.exitTime && played < *transition.exitTime) continue;
            if (!ConditionsHold(transition)) continue;
            for (const auto& condition : transition.conditions) {
                const auto type = m_controller->parameters()[condition.parameter].type;
                if (type == AnimatorController::ParameterType::Trigger) m_values[condition.parameter] = false;
            }
            if (transition.duration <= 0.0f) {
                state.state = transition.to;
                state.time = 0.0f;
            } else {
                state.transitioning = true;
                state.transition = i;
                state.transitionTime = 0.0f;
                state.targetTime = 0.0f;
            }
            return;
        }
    }
}

void Animator::Advance(float seconds) {
    if (!m_controller || m_layers.size() != m_controller->layers().size()) return;
    for (std::size_t l = 0; l < m_layers.size(); ++l) {
        TakeTransitions(l);
        LayerState& state = m_layers[l];
        state.time += seconds;
        if (!state.transitioning) continue;
        const auto& transition = m_controller->layers()[l].transitions[state.transition];
        state.transitionTime += seconds;
        state.targetTime += seconds;
        if (state.transitionTime >= transition.duration) {
            state.state = transition.to;
            state.time = state.targetTime;
            state.transitioning = false;
        }
    }
    Apply();
}

void Animator::Apply() const {
    if (!m_controller) return;
    for (const Binding& binding : m_bindings) {
        GameObject* target = binding.target.get();
        if (!target || binding.layer >= m_layers.size()) continue;
        const LayerState& state = m_layers[binding.layer];
        const auto& layer = m_controller->layers()[binding.layer];
        const AnimatorController::Transition* transition =
            state.transitioning ? &layer.transitions[state.transition] : nullptr;
        const bool isCurrent = binding.state == state.state;
        const bool isTarget = transition && binding.state == transition->to;
        if (!isCurrent && !isTarget) continue;
        const AnimationClip& clip = layer.states[binding.state].clip;
        AnimationClip::Value value = binding.curve->Sample(clip.ClipTime(isCurrent ? state.time : state.targetTime));
        if (transition) {
            // Blend with the other state's curve of the same property, if it has one.
            const float w = std::clamp(state.transitionTime / transition->duration, 0.0f, 1.0f);
            const std::size_t other = isCurrent ? transition->to : state.state;
            const Binding* partner = nullptr;
            for (const Binding& b : m_bindings) {
                if (b.layer == binding.layer && b.state == other && b.target == target &&
                    b.curve->property == binding.curve->property) {
                    partner = &b;
                    break;
                }
            }
            if (partner && isTarget) continue; // the pair is written once, from the current state's side
            if (partner) {
                const AnimationClip& otherClip = layer.states[other].clip;
                const AnimationClip::Value to = partner->curve->Sample(otherClip.ClipTime(state.targetTime));
                for (std::size_t i = 0; i < value.size(); ++i) value[i] += (to[i] - value[i]) * w;
            }
        }
        Write(target, binding.curve->property, value);
    }
}

} // namespace engine
