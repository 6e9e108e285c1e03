/*
 * Hands out effects from per-type pools and takes them back when they end. Creating the manager
 * fills three lists of builders, and the first Setup or play turns them into pools. A play call
 * takes an instance, activates it and starts its particles; the stop calls lead, at once or
 * through a polling routine, to Release, which resets the instance for its next use. Routines hold
 * references that they check after each wait, because an effect can be destroyed along with the
 * object carrying it.
 */
#include "pitch/FXManager.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProcessReset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/PitchMatch.h"
#include "pitch/PitchSprites.h"

namespace {

std::string TypeText(FX_TYPE type) {
    return std::to_string(static_cast<int>(type));
}

// Particles of the given colour: a burst, or an endless glow.
void AddParticles(engine::GameObject& root, engine::Color color, float size, int count, float lifetime,
                  bool looping) {
    auto* ps = root.AddComponent<engine::ParticleSystem>();
    // Instances are built ahead of use, so they start through FXSettings::Play and not on
    // creation.
    ps->playOnAwake = false;
    ps->looping = looping;
    // A glow repeats a 1 s cycle at 12 particles a second. A burst emits its count once at time 0
    // and nothing afterwards, so count has no effect when looping.
    ps->duration = looping ? 1.0f : 0.1f;
    ps->startLifetime = lifetime;
    ps->startSpeed = looping ? 0.5f : 4.0f;
    ps->startSize = size;
    ps->startColor = color;
    ps->colorOverLifeEnd = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    ps->rateOverTime = looping ? 12.0f : 0.0f;
    if (!looping) ps->bursts.push_back({0.0f, count});
}

// A pooled effect of such particles: the look of every shipped effect until the art exists.
engine::TemplateBuilder Burst(engine::Color color, float size, int count, float lifetime, bool looping) {
    // Captured by value because the builder is stored in the template and in each instance, and
    // runs again whenever the pool needs a copy.
    return [=](engine::GameObject& root) {
        AddParticles(root, color, size, count, lifetime, looping);
        // Added after the particle system, which FXSettings looks up on its own object.
        root.AddComponent<FXSettings>();
    };
}

// The free-shot shield on a stamina bar: a glow with the two shines the aim lights.
engine::TemplateBuilder Shield(engine::Color color) {
    return [color](engine::GameObject& root) {
        // Burst only returns a builder; the trailing (root) runs it here, so the shield's root
        // gets its glow and its FXSettings.
        Burst(color, 0.5f, 0, 1.0f, true)(root);
        for (const char* name : {"ShieldLShine", "ShieldRShine"}) {
            engine::GameObject* child = engine::GameObject::Create(name, &root);
            AddParticles(*child, engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 0.3f, 6, 0.3f, false);
            // Starts inactive, so playing the shield does not show the shines by itself.
            child->SetActive(false);
        }
    };
}

// A zone on the pitch: a disc of radius 1 in the zone's colour under the caps (the spell scales the effect
// to its radius), a glow, and a part in the caster's colour ("Player") and one in the rival's ("Rival"); the
// spell switches on the emission of the one that fits.
engine::TemplateBuilder Zone(engine::Color color) {
    return [color](engine::GameObject& root) {
        Burst(color, 1.0f, 0, 1.0f, true)(root);
        engine::GameObject* area = engine::GameObject::Create("Area", &root);
        auto* disc = area->AddComponent<engine::SpriteRenderer>();
        disc->atlas = PitchSprites::Atlas();
        disc->spriteName = "BallShadow";
        // A 2 by 2 sprite has radius 1, so the scale equals the radius: scaled by 3, the disc
        // reaches 3 units from its centre.
        disc->size = engine::Vector2(2.0f, 2.0f);
        disc->color = engine::Color(color.r, color.g, color.b, 0.45f);
        disc->sortingOrder = -5;
        const std::pair<const char*, engine::Color> parts[] = {
            {"Player", engine::Color(0.3f, 0.5f, 1.0f, 1.0f)},
            {"Rival", engine::Color(1.0f, 0.3f, 0.3f, 1.0f)}};
        for (const auto& [name, tint] : parts) {
            engine::GameObject* child = engine::GameObject::Create(name, &root);
            AddParticles(*child, tint, 0.4f, 0, 1.0f, true);
        }
    };
}

}  // namespace

// Initialising this constant is what registers the callback. Without the reset, the static pointer
// would outlive the manager it points to.
const bool FXManager::resetRegistered_ = engine::OnProcessReset([] { instance_ = nullptr; });

// Only stores a builder; the lists are filled each time the template is instantiated. The list a
// type goes into decides its pool size: 5 for effectList and entranceList, 1 for singleList by
// default. A type must appear once over the three lists, since AddPools skips repeats.
void FXManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        auto* manager = root.AddComponent<FXManager>();
        using T = FX_TYPE;
        const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
        const engine::Color yellow(1.0f, 0.9f, 0.2f, 1.0f);
        for (T type : {T::FX_HIT, T::FX_SMALL_HIT, T::FX_HIT_CARTOON_1, T::FX_HIT_CARTOON_2,
                       T::FX_HIT_INMOVABLE, T::FX_HIT_BALL, T::FX_HIT_CONFUSION, T::FX_HIT_ESNA,
                       T::FX_HIT_INJURY, T::FX_HIT_HEAL, T::FX_HIT_STUN, T::FX_HIT_FIRE, T::FX_HIT_POISON}) {
            // Small hits use 6 particles of size 0.5, the others 12 of size 0.8; the heal hit
            // differs in colour only.
            const bool small = type == T::FX_SMALL_HIT || type == T::FX_HIT_BALL;
            manager->effectList.push_back(
                {type, Burst(type == T::FX_HIT_HEAL ? engine::Color(0.65f, 1.0f, 0.15f) : yellow,
                             small ? 0.5f : 0.8f, small ? 6 : 12, 0.4f, false)});
        }
        for (T type :
             {T::FX_BIG_ENTRANCE, T::FX_MEDIUM_ENTRANCE, T::FX_SMALL_ENTRANCE, T::FX_INJURY_ENTRANCE}) {
            const float size = type == T::FX_BIG_ENTRANCE      ? 1.4f
                               : type == T::FX_MEDIUM_ENTRANCE ? 1.1f
                                                               : 0.8f;
            manager->entranceList.push_back({type, Burst(white, size, 20, 0.7f, false)});
        }
        for (T type : {T::FX_ASLEEP, T::FX_CONFUSED, T::FX_EXHAUSTED, T::FX_INJURIED, T::FX_STUNNED,
                       T::FX_BUFF, T::FX_DEBUFF, T::FX_INMUNE, T::FX_SACRED, T::FX_POISONED}) {
            const engine::Color tint = type == T::FX_BUFF     ? engine::Color(0.3f, 1.0f, 0.4f)
                                       : type == T::FX_DEBUFF ? engine::Color(1.0f, 0.3f, 0.3f)
                                                              : engine::Color(0.7f, 0.7f, 1.0f);
            // These loop until stopped. The count of 0 is unused, because a looping effect emits
            // by rate.
            manager->singleList.push_back({type, Burst(tint, 0.5f, 0, 1.0f, true)});
        }
        // The abilities' effects: bursts, and the markers, auras and shields they hold until they stop them.
        // Few of each play at once: their pools start with one and grow when needed.
        const engine::Color violet(0.75f, 0.45f, 1.0f, 1.0f);
        // Both ends are included and the loop walks the numeric values between them, so the order
        // of FX_TYPE matters: a value added inside a range gets a template here, and one moved
        // outside loses it.
        const std::pair<T, T> abilityRanges[] = {{T::FX_CHICKEN_AURA, T::FX_CHICKEN_TRANSFORM},
                                                 {T::FX_SPECIAL_VANTREL, T::FX_SPECIAL_HOLOGRAM_DESTROY},
                                                 {T::FX_ABILITY_SUMO, T::FX_ABILITY_BANDIT},
                                                 {T::FX_ABILITY_POISON_BALL, T::FX_ABILITY_ANUBITO}};
        for (const auto& [first, last] : abilityRanges) {
            for (int n = static_cast<int>(first); n <= static_cast<int>(last); ++n) {
                const auto type = static_cast<T>(n);
                if (type == T::FX_ABILITY_CLEO_BAR_SHIELD) {
                    manager->singleList.push_back({type, Shield(violet)});
                    // Skips the general push below, which would add a second template for the same
                    // type.
                    continue;
                }
                // Held effects loop and stay alive until someone stops them, so PlayOneShot would
                // not bring one back by itself. The rest are single bursts of 14 particles that
                // end on their own.
                const bool held = type == T::FX_SPECIAL_VANTREL || type == T::FX_SPECIAL_SACRED_AREA ||
                                  type == T::FX_SPECIAL_LUCHADOR_IDLE || type == T::FX_ABILITY_STUN_BALL ||
                                  type == T::FX_ABILITY_CONFUSION_BALL || type == T::FX_ABILITY_POISON_BALL ||
                                  type == T::FX_ABILITY_CLEO || type == T::FX_ABILITY_CLEO_BAR ||
                                  type == T::FX_ABILITY_CLEO_PLAYER || type == T::FX_CHICKEN_AURA;
                manager->singleList.push_back({type, Burst(violet, 0.6f, 14, 0.5f, held)});
            }
        }
        // The spells' effects: zones with the caster's and the rival's part, bursts on caps and the crowds.
        const std::pair<T, engine::Color> zones[] = {
            {T::FX_SPELL_MUD, engine::Color(0.45f, 0.3f, 0.15f, 1.0f)},
            {T::FX_SPELL_ICE, engine::Color(0.7f, 0.9f, 1.0f, 1.0f)},
            {T::FX_SPELL_HEAL, engine::Color(0.4f, 1.0f, 0.5f, 1.0f)},
            {T::FX_SPELL_POISON, engine::Color(0.6f, 0.2f, 0.8f, 1.0f)},
            {T::FX_SPELL_SANDSTORM, engine::Color(0.9f, 0.8f, 0.5f, 1.0f)}};
        for (const auto& [type, color] : zones) manager->singleList.push_back({type, Zone(color)});
        for (T type : {T::FX_SPELL_RED_CARD, T::FX_SPELL_YELLOW_CARD, T::FX_SPELL_ENERGYDRINK,
                       T::FX_SPELL_SANDSTORM_SINGLE}) {
            // These go to effectList, so several instances of the same type are ready at once,
            // unlike the zones above.
            manager->effectList.push_back({type, Burst(yellow, 0.6f, 12, 0.5f, false)});
        }
        for (T type : {T::FX_SPELL_VUVUZELA_BLUE, T::FX_SPELL_CONFETTI_BLUE}) {
            manager->singleList.push_back(
                {type, Burst(engine::Color(0.3f, 0.5f, 1.0f, 1.0f), 0.4f, 0, 1.0f, true)});
        }
        for (T type : {T::FX_SPELL_VUVUZELA_RED, T::FX_SPELL_CONFETTI_RED}) {
            manager->singleList.push_back(
                {type, Burst(engine::Color(1.0f, 0.3f, 0.3f, 1.0f), 0.4f, 0, 1.0f, true)});
        }
    });
}

FXManager* FXManager::Instance() {
    if (instance_) return instance_;
    // A template already registered under this path is kept, so a different set of effects can be
    // supplied before the first call.
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    engine::GameObject* object = engine::Resources::Instantiate(kTemplatePath);
    if (!object) return nullptr;
    engine::GameObject::DontDestroyOnLoad(object);
    // Awake normally sets the pointer during Instantiate; this covers the case where it has not.
    if (!instance_) instance_ = object->GetComponent<FXManager>();
    return instance_;
}

// The first manager stays the shared one; a later one does not replace it.
void FXManager::Awake() {
    if (!instance_) instance_ = this;
}

void FXManager::OnDestroy() {
    // Destroying a second manager must not clear the pointer to the first.
    if (instance_ == this) instance_ = nullptr;
}

void FXManager::Setup(engine::GameObject* parent) {
    if (parent) gameObject()->SetParent(parent, false);
    const PitchMatch& match = PitchMatch::Current();
    // Without a network match the view is player 1's, so the manager is not turned.
    const int32_t me = match.HasNetwork() ? match.myPlayerID() : 1;
    gameObject()->SetLocalRotation(me == 1 ? 0.0f : 180.0f);
    PreparePools();
    for (auto& [type, pool] : *fxDictionary) {
        // Iterates over a copy, because Release changes the pool's list of used effects.
        std::vector<FXSettings*> used = pool.GetUsedObjects();
        for (FXSettings* fx : used) Release(fx);
    }
}

// Runs once: templates added to the lists after the first call get no pool. The dictionary is
// emplaced before AddPools, which writes into it. The order of the calls settles duplicates, so a
// type in both effectList and singleList keeps the effectList template.
void FXManager::PreparePools() {
    if (fxDictionary) return;
    fxDictionary.emplace();
    AddPools(effectList, normalPoolSize);
    AddPools(entranceList, entrancePoolSize);
    AddPools(singleList, singlePoolSize);
}

void FXManager::AddPools(const std::vector<FXTemplate>& list, int size) {
    for (const FXTemplate& t : list) {
        // A marker only delimits a group of types, so it is logged and gets no pool; the remaining
        // templates are still processed.
        if (IsFxMarker(t.type)) {
            engine::Log::Error("FXManager: effect type " + TypeText(t.type) +
                               " is a group marker; template skipped");
            continue;
        }
        if (fxDictionary->count(t.type)) {
            engine::Log::Error("FXManager: a second template of effect type " + TypeText(t.type) +
                               " was skipped");
            continue;
        }
        // Serves as the pool's model: further copies come from its Generate. If the build fails
        // the type has no pool, and later plays of it log an error and return null.
        FXSettings* base = FXSettings::Build(t.type, t.builder, gameObject());
        if (!base) continue;
        auto [it, added] = fxDictionary->emplace(t.type, CorvathPool::Pool<FXSettings>(base));
        it->second.SetSize(size);
    }
}

// Only looks up and never builds, so it returns null before the first Setup or play. The pointer
// stays valid while other pools are added, since a std::map does not move its elements.
CorvathPool::Pool<FXSettings>* FXManager::PoolOf(FX_TYPE type) {
    if (!fxDictionary) return nullptr;
    auto it = fxDictionary->find(type);
    return it == fxDictionary->end() ? nullptr : &it->second;
}

// Called from FXSettings::OnDestroy, so that the pool can't hand out a destroyed effect. Null or
// an unknown type does nothing.
void FXManager::Forget(FXSettings* fx) {
    if (CorvathPool::Pool<FXSettings>* pool = fx ? PoolOf(fx->type) : nullptr) pool->Remove(fx);
}

FXSettings* FXManager::Take(FX_TYPE type) {
    // Lets the first play work even when Setup has not run.
    PreparePools();
    CorvathPool::Pool<FXSettings>* pool = PoolOf(type);
    if (!pool) {
        engine::Log::Error("FXManager: no effect of type " + TypeText(type));
        return nullptr;
    }
    return pool->Take(true);
}

// The common way back to the pool, whether an effect was cut off or ran out. Null and types
// without a pool are ignored.
void FXManager::Release(FXSettings* fx) {
    CorvathPool::Pool<FXSettings>* pool = fx ? PoolOf(fx->type) : nullptr;
    if (!pool) return;
    pool->Release(fx);
    // Back as new under the manager: an effect carried by a cap, the ball or a bar, or scaled for an
    // area, must not keep following it or keep its size when it is taken again.
    engine::GameObject* object = fx->gameObject();
    if (object->parent() != gameObject()) object->SetParent(gameObject(), true);
    object->SetLocalScale(engine::Vector3::one());
    // Deactivating hides particles that are still alive, which is why Stop cuts an effect off at
    // once.
    object->SetActive(false);
}

// Returns an effect that stays in use until it is passed to one of the stop calls; otherwise the
// pool has to grow for later plays. Null means the type has no pool or no instance could be taken.
FXSettings* FXManager::Play(FX_TYPE type, engine::Vector3 pos) {
    FXSettings* fx = Take(type);
    if (!fx) return nullptr;
    // Placed before it is activated, so nothing shows at the spot of its last use.
    fx->gameObject()->SetPosition(pos);
    fx->gameObject()->SetActive(true);
    fx->Play();
    return fx;
}

// Leaves the position as it was, so the caller has to place or parent the effect.
FXSettings* FXManager::Play(FX_TYPE type) {
    FXSettings* fx = Take(type);
    if (!fx) return nullptr;
    fx->gameObject()->SetActive(true);
    fx->Play();
    return fx;
}

// The effect returns to the pool by itself. The pointer is good for adjustments right after the
// call, but must not be kept, because the same instance may later be handed out for another play.
FXSettings* FXManager::PlayOneShot(FX_TYPE type, engine::Vector3 pos) {
    FXSettings* fx = Play(type, pos);
    if (fx) StartRoutine(ReturnWhenStopped(fx));
    return fx;
}

// Time counts until emission stops, not until the effect is gone: the remaining particles still
// live out their lifetime before the instance returns.
void FXManager::PlayDuringTime(FX_TYPE type, engine::Vector3 pos, float time) {
    if (FXSettings* fx = Play(type, pos)) StartRoutine(StopAfter(fx, time));
}

// Takes nothing from the pool until the delay is over, so there is no effect to return or cancel
// here.
void FXManager::PlayDelayed(FX_TYPE type, engine::Vector3 pos, float time) {
    StartRoutine(PlayAfter(type, pos, time));
}

void FXManager::Stop(FXSettings* fx) {
    if (fx) Release(fx);
}

// Lets living particles fade, unlike Stop; the instance counts as used until the routine finds it
// finished.
void FXManager::StopAtEnd(FXSettings* fx) {
    if (!fx) return;
    fx->Stop();
    StartRoutine(ReturnWhenStopped(fx));
}

void FXManager::StopDelayed(FXSettings* fx, float time) {
    if (fx) StartRoutine(StopAfter(fx, time));
}

// Frees one effect of the type, the first in the used list, and cuts it off without a fade. Others
// of the type go on playing.
void FXManager::StopWithType(FX_TYPE type) {
    CorvathPool::Pool<FXSettings>* pool = PoolOf(type);
    if (!pool || pool->UsedObjects() == 0) return;
    Release(pool->GetUsedObjects().front());
}

// Checks every kCheckInterval, so an effect returns up to about 0.1 s after its last particle
// dies. A hit burst with a lifetime of 0.4 s is back after roughly 0.4 to 0.5 s. An effect without
// particles is released without waiting.
engine::Routine FXManager::ReturnWhenStopped(engine::Ref<FXSettings> fx) {
    while (fx && fx->IsPlaying()) co_await engine::WaitForSeconds(kCheckInterval);
    // The loop also ends when the effect was destroyed during a wait, and then there is nothing to
    // release.
    if (fx) Release(fx.get());
}

engine::Routine FXManager::StopAfter(engine::Ref<FXSettings> fx, float time) {
    co_await engine::WaitForSeconds(time);
    // With time 2 and a glow whose particles live 1 s, emission ends at 2 s and the effect returns
    // shortly after 3 s.
    if (fx) StopAtEnd(fx.get());
}

engine::Routine FXManager::PlayAfter(FX_TYPE type, engine::Vector3 pos, float time) {
    co_await engine::WaitForSeconds(time);
    // Goes through PlayOneShot, since nobody receives a pointer with which to stop the effect
    // later.
    PlayOneShot(type, pos);
}
