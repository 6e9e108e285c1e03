/*
 * Builds the component that maps an ability id to the function that makes that ability's object.
 * Small helpers add colliders, particles and sprites to a root object, and two lists indexed by id
 * are filled from them, one for the abilities and one for the bot's mirrors. Instance creates the
 * bank on first use and Awake records it in instance_, which OnDestroy and a process reset clear.
 * Callers then fetch a builder by id and must expect null for an empty slot.
 */
#include "cards/AbilityBank.h"

#include <string>
#include <utility>

#include "bot/AbilityDashIA.h"
#include "bot/AbilityHologramIA.h"
#include "bot/AbilityInmovableIA.h"
#include "bot/AbilityVolleyIA.h"
#include "bot/AbilityWindForceIA.h"
#include "cards/AbilityAddActions.h"
#include "cards/AbilityAddElixir.h"
#include "cards/AbilityAnubis.h"
#include "cards/AbilityBallFire.h"
#include "cards/AbilityBoomerang.h"
#include "cards/AbilityBreakRules.h"
#include "cards/AbilityBuffStats.h"
#include "cards/AbilityCharge.h"
#include "cards/AbilityChili.h"
#include "cards/AbilityConfuse.h"
#include "cards/AbilityDamn.h"
#include "cards/AbilityDash.h"
#include "cards/AbilityDeathKiss.h"
#include "cards/AbilityDecreaseCost.h"
#include "cards/AbilityDiscardCard.h"
#include "cards/AbilityDoSleep.h"
#include "cards/AbilityDrawTrajectory.h"
#include "cards/AbilityExtraShot.h"
#include "cards/AbilityHologram.h"
#include "cards/AbilityIncStatsLastAction.h"
#include "cards/AbilityIncStatsRecHit.h"
#include "cards/AbilityInjure.h"
#include "cards/AbilityInmovable.h"
#include "cards/AbilityKillShot.h"
#include "cards/AbilityMetamorphosis.h"
#include "cards/AbilityPoison.h"
#include "cards/AbilityPullCaps.h"
#include "cards/AbilityRemoveAlteredState.h"
#include "cards/AbilityRetentionBall.h"
#include "cards/AbilityRetentionCap.h"
#include "cards/AbilitySacredArea.h"
#include "cards/AbilitySilence.h"
#include "cards/AbilityStealAction.h"
#include "cards/AbilityStealElixir.h"
#include "cards/AbilityStun.h"
#include "cards/AbilityTrap.h"
#include "cards/AbilityVolley.h"
#include "cards/AbilityWindForce.h"
#include "cards/Boomerang.h"
#include "cards/CharacterAnimator.h"
#include "cards/Hologram.h"
#include "cards/Trap.h"
#include "engine/GameObject.h"
#include "engine/ProcessReset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/SpriteRenderer.h"
#include "pitch/FX_TYPE.h"
#include "pitch/PedestalBase.h"
#include "pitch/PitchSprites.h"
#include "ui/TriggerListener.h"

namespace {

using engine::GameObject;
using engine::TemplateBuilder;

// A template that only carries the member class, with presets applied to it.
template <class T>
TemplateBuilder Member(std::function<void(GameObject&, T&)> presets = {}) {
    // The presets are captured by value because the returned builder outlives this call and can
    // run again for each new ability object.
    return [presets](GameObject& root) {
        T* ability = root.AddComponent<T>();
        // Runs after the component is constructed, so a preset overwrites the initial values
        // declared in the class.
        if (presets) presets(root, *ability);
    };
}

// A trigger circle on the ability's object, off until the ability switches it on.
engine::CircleCollider2D* TriggerCircle(GameObject& root) {
    // No radius is set here. AbilityBallFire, for one, sets it from its area radius just before it
    // enables the circle.
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->SetIsTrigger(true);
    circle->SetEnabled(false);
    return circle;
}

// A particle system on a child of the ability's object, stopped until played.
engine::ParticleSystem* Particles(GameObject& root, const std::string& name, engine::Color color,
                                  bool looping) {
    GameObject* child = GameObject::Create(name, &root);
    auto* ps = child->AddComponent<engine::ParticleSystem>();
    // Without this the effect could start as soon as the ability's object is made, before the
    // ability asks for it.
    ps->playOnAwake = false;
    ps->looping = looping;
    ps->duration = looping ? 1.0f : 0.2f;
    ps->startLifetime = 0.6f;
    ps->startSize = 0.5f;
    ps->startColor = color;
    // A looping system emits steadily: 10 a second with a life of 0.6 s keeps about 6 particles
    // alive. A single-shot one has rate 0 and depends on the burst of 12 at time 0 instead.
    ps->rateOverTime = looping ? 10.0f : 0.0f;
    if (!looping) ps->bursts.push_back({0.0f, 12});
    return ps;
}

template <class T>
TemplateBuilder StatsMember() {
    // Fits a class that has both particleInit and particleIdle: the first is a single burst, the
    // second loops until it is stopped.
    return Member<T>([](GameObject& root, T& a) {
        const engine::Color glow(1.0f, 0.6f, 0.1f, 1.0f);
        a.particleInit = Particles(root, "ParticleInit", glow, false);
        a.particleIdle = Particles(root, "ParticleIdle", glow, true);
    });
}

// The trap: a trigger circle that arms once laid.
void TrapBody(GameObject& root) {
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    // The size is a constant of Trap, so it can be set here, unlike the circles whose radius comes
    // from the ability's data.
    circle->SetRadius(Trap::kRadius);
    circle->SetIsTrigger(true);
    circle->SetEnabled(false);
    auto* trap = root.AddComponent<Trap>();
    // The component gets its collider handed over here, so a collider added without this line
    // would stay unknown to it.
    trap->circleCollider = circle;
}

// The hologram: a solid body that nothing pushes, a model with its animations and a pedestal.
void HologramBody(GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by forces or collisions, yet other bodies still bounce off its
    // collider.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    // Not a trigger, so it blocks other bodies, but only from the moment it is enabled.
    circle->SetEnabled(false);
    GameObject* model = GameObject::Create("Model", &root);
    // A sibling of the model, not its child, so turning or moving the model leaves the pedestal in
    // place.
    GameObject* pedestal = GameObject::Create("Pedestal", &root);
    auto* hologram = root.AddComponent<Hologram>();
    hologram->body = body;
    hologram->circleCollider = circle;
    hologram->geoModel = model;
    hologram->animator = model->AddComponent<CharacterAnimator>();
    hologram->pedestal = pedestal->AddComponent<PedestalBase>();
}

// The boomerang: a light body of its own that the shot throws.
void BoomerangBody(GameObject& root) {
    // No body type is set, so this one keeps the engine's default, unlike the hologram's.
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(Boomerang::kRadius);
    // Off at first, so the boomerang touches nothing until its collider is switched on.
    circle->SetEnabled(false);
    auto* boomerang = root.AddComponent<Boomerang>();
    boomerang->body = body;
    boomerang->circleCollider = circle;
}

// A world sprite of the pitch's atlas on a child of the ability's object.
engine::SpriteRenderer* WorldSprite(GameObject& root, const std::string& name, const char* sprite,
                                    engine::Color color) {
    // The sprite gets an object of its own, so it can be moved, turned or hidden without touching
    // the ability's object.
    GameObject* child = GameObject::Create(name, &root);
    auto* renderer = child->AddComponent<engine::SpriteRenderer>();
    renderer->atlas = PitchSprites::Atlas();
    renderer->spriteName = sprite;
    renderer->color = color;
    return renderer;
}

// The band along the aim: a unit trigger box reaching forward from the owner with its relay, and its
// look, hidden.
void ShotBand(GameObject& root, AbilityShotBand& a) {
    GameObject* band = GameObject::Create("Preview", &root);
    auto* box = band->AddComponent<engine::BoxCollider2D>();
    box->SetSize(engine::Vector2(1.0f, 1.0f));
    // The unit box is centred half a unit forward, so it spans y from 0 to 1 with its near edge at
    // the band's origin. Scaling the band by 3 along y then reaches 3 units ahead while that edge
    // stays where it is.
    box->SetOffset(engine::Vector2(0.0f, 0.5f));
    box->SetIsTrigger(true);
    // Sits on the same object as the box, because trigger contacts are reported there and not on
    // the ability's root.
    a.triggerListener = band->AddComponent<TriggerListener>();
    a.preview = band;
    engine::SpriteRenderer* look =
        WorldSprite(*band, "Look", "AbilityBand", engine::Color(0.7f, 0.9f, 1.0f, 0.35f));
    // The same half unit as the box's offset, so the look stays centred on the box however the
    // band is scaled.
    look->gameObject()->SetLocalPosition(engine::Vector3(0.0f, 0.5f, 0.0f));
    // Only the look is switched off. The band stays active, so its trigger box is not disabled
    // along with it.
    look->gameObject()->SetActive(false);
    a.previewLook = look->gameObject();
}

// The aiming guide's two path segments, the ball path and the two hit marks, all hidden.
void TrajectoryGuide(GameObject& root, AbilityDrawTrajectory& a) {
    const engine::Color line(1.0f, 1.0f, 1.0f, 0.6f);
    a.pathAbility1 = WorldSprite(root, "PathAbility1", "GuidePath", line);
    a.pathAbility2 = WorldSprite(root, "PathAbility2", "GuidePath", line);
    a.pathBall = WorldSprite(root, "PathBall", "GuideBallPath", engine::Color(1.0f, 0.85f, 0.2f, 0.8f));
    a.sphereHit1 = WorldSprite(root, "SphereHit1", "GuideHit", line);
    a.sphereHit2 = WorldSprite(root, "SphereHit2", "GuideHit", line);
    // The width is read from the member's own field, so a new initial value there also changes
    // this template.
    a.pathBall->size = engine::Vector2(a.widthPathBall, 3.0f);
    for (engine::SpriteRenderer* s : {a.pathBall, a.sphereHit1, a.sphereHit2})
        s->gameObject()->SetActive(false);
}

// The template of every ability id that has its class; an empty entry is an id still without one.
std::vector<TemplateBuilder> AbilityTemplates() {
    namespace id = AbilityIds;
    // Starts with Count empty builders, so an id that is not set below stays empty and GetAbility
    // answers null for it.
    std::vector<TemplateBuilder> list(static_cast<size_t>(id::Count));
    auto set = [&list](int32_t abilityId, TemplateBuilder builder) {
        // There is no range check, so Count must stay above the largest id: 38 slots serve ids 0
        // to 37. A new id needs Count raised with it.
        list[static_cast<size_t>(abilityId)] = std::move(builder);
    };
    set(id::Stun, Member<AbilityStun>());
    set(id::Confuse, Member<AbilityConfuse>());
    set(id::Poison, Member<AbilityPoison>());
    set(id::DoSleep, Member<AbilityDoSleep>());
    set(id::Silence, Member<AbilitySilence>());
    set(id::Charge, Member<AbilityCharge>());
    set(id::RemoveAlteredState, Member<AbilityRemoveAlteredState>());
    set(id::SacredArea, Member<AbilitySacredArea>([](GameObject& root, AbilitySacredArea& a) {
            a.circleCollider = TriggerCircle(root);
        }));
    set(id::Injure, Member<AbilityInjure>());
    set(id::KillShot, Member<AbilityKillShot>([](GameObject&, AbilityKillShot& a) {
            a.waitTimeShot = 0.5f;
            a.amountTimeShot = 0.4f;
        }));
    set(id::DeathKiss, Member<AbilityDeathKiss>());
    set(id::Chili, Member<AbilityChili>());
    set(id::BallFire, Member<AbilityBallFire>([](GameObject& root, AbilityBallFire& a) {
            a.colliderFire = TriggerCircle(root);
            // Looping, so the flames burn until EndFireBall stops them.
            a.fireBall = Particles(root, "FireBall", engine::Color(1.0f, 0.35f, 0.05f, 1.0f), true);
        }));
    set(id::AddActions, Member<AbilityAddActions>());
    set(id::StealAction, Member<AbilityStealAction>());
    set(id::BuffStats, Member<AbilityBuffStats>([](GameObject&, AbilityBuffStats& a) {
            // The class takes the stat and its effect as data, so these two values are what make
            // this id a Power buff.
            a.buffStat = Structs::Stats::Power;
            a.fxCap = FX_TYPE::FX_BUFF;
        }));
    set(id::IncStatsRecHit, StatsMember<AbilityIncStatsRecHit>());
    set(id::IncStatsLastAction, StatsMember<AbilityIncStatsLastAction>());
    set(id::ExtraShot, Member<AbilityExtraShot>());
    set(id::Dash, Member<AbilityDash>([](GameObject& root, AbilityDash& a) {
            GameObject* effect = GameObject::Create("DashEffect", &root);
            // Inactive from the start, so the effect is not visible on a freshly made ability.
            effect->SetActive(false);
            a.dashEffect = effect;
        }));
    set(id::Volley, Member<AbilityVolley>());
    set(id::WindForce, Member<AbilityWindForce>([](GameObject& root, AbilityWindForce& a) {
            // Must come first: it creates the band and fills a.preview, which is dereferenced just
            // below as the parent of the particles. As a child of the band, the wind turns and
            // scales with the aim.
            ShotBand(root, a);
            a.windParticles =
                Particles(*a.preview.get(), "Wind", engine::Color(0.85f, 0.95f, 1.0f, 0.8f), false);
        }));
    set(id::BreakRules, Member<AbilityBreakRules>(ShotBand));
    set(id::DrawTrajectory, Member<AbilityDrawTrajectory>(TrajectoryGuide));
    set(id::Inmovable, Member<AbilityInmovable>());
    set(id::RetentionCap, Member<AbilityRetentionCap>());
    set(id::RetentionBall, Member<AbilityRetentionBall>());
    set(id::PullCaps, Member<AbilityPullCaps>());
    set(id::Boomerang,
        Member<AbilityBoomerang>([](GameObject&, AbilityBoomerang& a) { a.boomerang = BoomerangBody; }));
    set(id::Trap, Member<AbilityTrap>([](GameObject&, AbilityTrap& a) { a.trap = TrapBody; }));
    set(id::Damn, Member<AbilityDamn>());
    set(id::Hologram,
        Member<AbilityHologram>([](GameObject&, AbilityHologram& a) { a.hologram = HologramBody; }));
    set(id::DiscardCard, Member<AbilityDiscardCard>([](GameObject&, AbilityDiscardCard& a) {
            // One effect for the character and one for the interface; both are only types here,
            // and no effect object is made yet.
            a.particlesCharacter = FX_TYPE::FX_ABILITY_MUMMY_CURSE;
            a.particlesGUI = FX_TYPE::FX_ABILITY_MUMMY_CARDS;
        }));
    set(id::AddElixir, Member<AbilityAddElixir>([](GameObject& root, AbilityAddElixir& a) {
            GameObject* bonus = GameObject::Create("ElixirBonus", &root);
            // Hidden until the ability shows it, so the bonus does not appear over the character
            // beforehand.
            bonus->SetActive(false);
            a.elixirObject = bonus;
        }));
    set(id::StealElixir, Member<AbilityStealElixir>());
    set(id::DecreaseCost, Member<AbilityDecreaseCost>());
    set(id::Anubis, Member<AbilityAnubis>());
    set(id::Metamorphosis, Member<AbilityMetamorphosis>());
    return list;
}

// The bot's mirrors of the abilities that change how bodies move.
std::vector<TemplateBuilder> MirrorTemplates() {
    namespace id = AbilityIds;
    // The same size as the main list, so one id indexes both. The ids not assigned below keep an
    // empty builder, which means no mirror.
    std::vector<TemplateBuilder> list(static_cast<size_t>(id::Count));
    list[static_cast<size_t>(id::Dash)] = Member<AbilityDashIA>();
    list[static_cast<size_t>(id::Volley)] = Member<AbilityVolleyIA>();
    list[static_cast<size_t>(id::WindForce)] = Member<AbilityWindForceIA>();
    list[static_cast<size_t>(id::Inmovable)] = Member<AbilityInmovableIA>();
    list[static_cast<size_t>(id::Hologram)] = Member<AbilityHologramIA>();
    return list;
}

}  // namespace

// The variable exists for its initialiser, which registers the callback at program start. Clearing
// the pointer on a reset makes the next Instance call build a new bank instead of returning one
// from before.
const bool AbilityBank::resetRegistered_ = engine::OnProcessReset([] { instance_ = nullptr; });

void AbilityBank::RegisterTemplate() {
    // The function given here runs when the template is instantiated, so the two lists are filled
    // then and not at registration.
    engine::Resources::RegisterTemplate(kTemplatePath, [](GameObject& root) {
        auto* bank = root.AddComponent<AbilityBank>();
        bank->listAbilities = AbilityTemplates();
        // No ability of these families changes how bodies move, so none has a mirror.
        bank->listAbilitiesIA = MirrorTemplates();
    });
}

AbilityBank* AbilityBank::Instance() {
    if (instance_) return instance_;
    // A template already registered under this path is kept and used; the built-in one is only the
    // fallback.
    if (!engine::Resources::HasTemplate(kTemplatePath)) RegisterTemplate();
    GameObject* object = engine::Resources::Instantiate(kTemplatePath);
    // Callers of Instance must therefore be ready for null.
    if (!object) return nullptr;
    GameObject::DontDestroyOnLoad(object);
    // Awake normally has recorded the bank by now; this covers the case where it has not run yet.
    if (!instance_) instance_ = object->GetComponent<AbilityBank>();
    return instance_;
}

void AbilityBank::Awake() {
    // The first bank stays the shared one; a second one waking up does not replace it.
    if (!instance_) instance_ = this;
}

void AbilityBank::OnDestroy() {
    // Tested so that destroying some other bank does not lose the shared one.
    if (instance_ == this) instance_ = nullptr;
}

void AbilityBank::Setup(GameObject* parent) {
    if (parent) gameObject()->SetParent(parent, false);
}

const engine::TemplateBuilder* AbilityBank::GetAbility(int32_t id) const {
    // The range is checked before the element is read. With the full list, -1 and 38 both give
    // null, while 31 gives the hologram's builder.
    if (id < 0 || static_cast<size_t>(id) >= listAbilities.size() ||
        !listAbilities[static_cast<size_t>(id)]) {
        return nullptr;
    }
    // Points into the list itself, so it is valid only while the bank lives and the list is not
    // resized.
    return &listAbilities[static_cast<size_t>(id)];
}

const engine::TemplateBuilder* AbilityBank::GetAbilityIA(int32_t id) const {
    // In range is not enough here: Stun (0) has a slot in the mirror list but an empty builder, so
    // it gives null, while Dash (19) gives its mirror.
    if (id < 0 || static_cast<size_t>(id) >= listAbilitiesIA.size() ||
        !listAbilitiesIA[static_cast<size_t>(id)]) {
        return nullptr;
    }
    return &listAbilitiesIA[static_cast<size_t>(id)];
}
