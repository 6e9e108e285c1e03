/*
 * Builds the game's spell objects from code: a builder function per spell id adds the spell
 * component to an empty object, plus a body and a trigger circle for zones, and presets its
 * effects. Instance makes the shared bank on first use, and the registered template fills its two
 * lists at that moment. GetSpell and GetSpellIA look a builder up by id, Create runs one for a new
 * spell, and Sample runs one once and keeps the result. An id without a builder gives null
 * throughout, so callers must check.
 */
#include "cards/SpellsBank.h"

#include <string>
#include <utility>

#include "bot/SpellPhysicsIA.h"
#include "cards/SpellFamily.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pitch/FX_TYPE.h"

namespace {

using engine::GameObject;
using engine::TemplateBuilder;

// For spells that need no trigger: the builder adds neither body nor circle and leaves
// colliderCircle as the component has it.
template <class T>
TemplateBuilder Member(std::function<void(T&)> presets) {
    // The presets are captured by value because the builder is stored in the bank and runs after
    // this call has returned.
    return [presets](GameObject& root) {
        T* spell = root.AddComponent<T>();
        if (presets) presets(*spell);
    };
}

// A zone: a trigger circle on a body that does not move, so caps already resting inside are found too.
template <class T>
TemplateBuilder Zone(FX_TYPE area, FX_TYPE unique, std::function<void(T&)> presets = {}) {
    return [area, unique, presets](GameObject& root) {
        auto* body = root.AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* circle = root.AddComponent<engine::CircleCollider2D>();
        circle->SetIsTrigger(true);
        T* spell = root.AddComponent<T>();
        spell->colliderCircle = circle;
        spell->fxAreaType = area;
        spell->fxUniqueType = unique;
        // The presets run last, so they can override the shared fields set above.
        if (presets) presets(*spell);
    };
}

std::vector<TemplateBuilder> SpellTemplates() {
    namespace id = SpellIds;
    using T = FX_TYPE;
    // Sized up front so that set can write by id in whatever order. An id left out keeps an empty
    // function, which GetSpell reports as null.
    std::vector<TemplateBuilder> list(static_cast<size_t>(id::Count));
    auto set = [&list](int32_t spellId, TemplateBuilder builder) {
        list[static_cast<size_t>(spellId)] = std::move(builder);
    };
    set(id::EnergyDrink, Member<SpellStamina>([](SpellStamina& s) {
            s.fxUniqueType = T::FX_SPELL_ENERGYDRINK;
            s.fxCap = T::FX_BUFF;
            s.buffStat = Structs::Stats::Resistence;
        }));
    set(id::YellowCard, Member<SpellStamina>([](SpellStamina& s) {
            s.fxUniqueType = T::FX_SPELL_YELLOW_CARD;
            s.fxCap = T::FX_DEBUFF;
            s.buffStat = Structs::Stats::Resistence;
        }));
    set(id::Ovation, Member<SpellOvation>([](SpellOvation& s) {
            s.buffStat = Structs::Stats::Power;
            s.fxCap = T::FX_BUFF;
        }));
    set(id::Mud, Zone<SpellMud>(T::FX_SPELL_MUD, T::FX_NONE));
    set(id::Heal, Zone<SpellStamina>(T::FX_SPELL_HEAL, T::FX_HIT_HEAL));
    set(id::Curse, Zone<SpellStamina>(T::FX_SPELL_POISON, T::FX_HIT_POISON));
    set(id::Ice, Zone<SpellIce>(T::FX_SPELL_ICE, T::FX_NONE));
    set(id::Mirror, Member<SpellMirror>([](SpellMirror&) {}));
    set(id::Vuvuzelas, Member<SpellVuvuzelas>([](SpellVuvuzelas& s) {
            s.buffStat = Structs::Stats::Power;
            s.fxCap = T::FX_DEBUFF;
        }));
    // The whole pitch: it acts on a team, not through a trigger.
    set(id::Sandstorm, Member<SpellSandstorm>([](SpellSandstorm& s) {
            s.fxAreaType = T::FX_SPELL_SANDSTORM;
            s.fxUniqueType = T::FX_SPELL_SANDSTORM_SINGLE;
        }));
    return list;
}

// The bot's mirror of a drag zone: a trigger circle on a body that does not move, on the hidden pitch.
TemplateBuilder DragMirror(float factor) {
    return [factor](GameObject& root) {
        auto* body = root.AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* circle = root.AddComponent<engine::CircleCollider2D>();
        circle->SetIsTrigger(true);
        auto* mirror = root.AddComponent<SpellDragIA>();
        mirror->colliderCircle = circle;
        mirror->factor = factor;
    };
}

std::vector<TemplateBuilder> MirrorTemplates() {
    std::vector<TemplateBuilder> list(static_cast<size_t>(SpellIds::Count));
    // The factor carries the direction of the drag change: 1 for mud, which raises drag, and -1
    // for ice, which lowers it. The remaining ids stay empty, so GetSpellIA returns null for them.
    list[static_cast<size_t>(SpellIds::Mud)] = DragMirror(1.0f);
    list[static_cast<size_t>(SpellIds::Ice)] = DragMirror(-1.0f);
    return list;
}

}  // namespace

// The static pointer would otherwise survive a process reset and point at a bank that is gone.
// Initialising this constant is what registers the hook.
const bool SpellsBank::resetRegistered_ = engine::OnProcessReset([] { instance_ = nullptr; });

void SpellsBank::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) {
        auto* bank = root.AddComponent<SpellsBank>();
        bank->listSpells = SpellTemplates();
        bank->listSpellsIA = MirrorTemplates();
    });
}

SpellsBank* SpellsBank::Instance() {
    if (instance_) return instance_;
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    GameObject* object = engine::Resources::Instantiate(kTemplatePath);
    if (!object) return nullptr;
    GameObject::DontDestroyOnLoad(object);
    // Awake may have claimed the instance already while the template was being instantiated; this
    // covers the case where it has not.
    if (!instance_) instance_ = object->GetComponent<SpellsBank>();
    return instance_;
}

void SpellsBank::Awake() {
    // The first bank to wake stays the shared one; a later one does not replace it.
    if (!instance_) instance_ = this;
}

void SpellsBank::OnDestroy() {
    // Only the shared bank clears the pointer, so destroying a second bank leaves the first
    // reachable.
    if (instance_ == this) instance_ = nullptr;
}

void SpellsBank::Setup(GameObject* parent) {
    if (parent) gameObject()->SetParent(parent, false);
}

const engine::TemplateBuilder* SpellsBank::GetSpell(int32_t id) const {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (id < 0 || static_cast<size_t>(id) >= listSpells.size() || !listSpells[static_cast<size_t>(id)])
        return nullptr;
    return &listSpells[static_cast<size_t>(id)];
}

const engine::TemplateBuilder* SpellsBank::GetSpellIA(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= listSpellsIA.size() || !listSpellsIA[static_cast<size_t>(id)])
        return nullptr;
    return &listSpellsIA[static_cast<size_t>(id)];
}

SpellBase* SpellsBank::Create(int32_t id, GameObject* parent) const {
    const engine::TemplateBuilder* builder = GetSpell(id);
    if (!builder) return nullptr;
    GameObject* object = engine::Resources::Build("Spell" + std::to_string(id), *builder, parent);
    return object ? object->GetComponent<SpellBase>() : nullptr;
}

SpellBase* SpellsBank::Sample(int32_t id) {
    if (id < 0 || !GetSpell(id)) return nullptr;
    // The list grows before the reference below is taken, since a resize may move the entries.
    // Asking for id 4 first gives five entries, all null until built.
    if (samples_.size() <= static_cast<size_t>(id)) samples_.resize(static_cast<size_t>(id) + 1, nullptr);
    GameObject*& sample = samples_[static_cast<size_t>(id)];
    if (!sample) {
        sample = engine::Resources::Build("SpellSample" + std::to_string(id), *GetSpell(id), gameObject());
        sample->SetActive(false);
    }
    return sample->GetComponent<SpellBase>();
}
