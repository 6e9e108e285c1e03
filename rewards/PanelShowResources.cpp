/*
 * Flies a burst of icons from a point to the place where a resource is counted, with an optional
 * floating "+amount" label. ShowResources blocks the shop and starts the Burst routine, which
 * splits the amount into shares and launches one pooled icon for each. An icon runs its own tween
 * and, on landing, applies its share to a running total held in common by the burst, then goes
 * back to its pool. The pools must exist before an icon is launched, so ShowResources makes them
 * itself if Start has not. The shop is released once the last icon has left, not when it lands.
 */
#include "rewards/PanelShowResources.h"

#include <cmath>
#include <cstdio>

#include "core/CorvathPool.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/CosmeticRandom.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "leagues/PanelFinishSeason.h"
#include "menu/MenuDirector.h"
#include "menu/PanelMenu.h"
#include "menu/PanelScreens.h"
#include "rewards/ShowResourceItem.h"
#include "shop/PanelShop.h"
#include "ui/UILabelPool.h"
#include "ui/UISpriteMOD.h"

namespace {

using Kind = Structs::ResourcesAnimated;

// The enum value indexes the templates, the targets and the pools, so all of them must follow the
// enum's order.
int Index(Kind kind) {
    return static_cast<int>(kind);
}

// The kinds whose icon is the item's own picture use burst row 0 and shrink less on arrival.
bool NamedIcon(Kind kind) {
    return kind == Kind::Cards || kind == Kind::Aligns || kind == Kind::Emojis || kind == Kind::Kits;
}

}  // namespace

struct PanelShowResources::Pools {
    std::vector<std::unique_ptr<CorvathPool::Pool<ShowResourceItem>>> icons;
    std::unique_ptr<CorvathPool::Pool<UILabelPool>> labels;
};

// Constructor and destructor are defaulted here, where Pools is a complete type; destroying the
// owned Pools needs its full definition.
PanelShowResources::PanelShowResources() = default;
PanelShowResources::~PanelShowResources() = default;

// The shares add up to realAmount, with the remainder on the last icon: 17 over 5 gives four of 3
// and one of 5. Zero or a negative amount gives no shares, so nothing flies.
std::vector<int32_t> PanelShowResources::SplitAmount(int32_t realAmount, int32_t icons) {
    std::vector<int32_t> shares;
    if (realAmount <= 0) return shares;
    if (icons <= 0) icons = 1;
    // With fewer units than icons, each unit gets its own icon: 3 over 10 gives three of 1.
    if (realAmount < icons) return std::vector<int32_t>(static_cast<size_t>(realAmount), 1);
    // Ties go to the even number: 25 over 10 is 2.5 and becomes 2, giving nine of 2 and one of 7.
    // The last share can also be 0, as with 18 over 10.
    int32_t each =
        static_cast<int32_t>(std::nearbyint(static_cast<float>(realAmount) / static_cast<float>(icons)));
    // Rounding up can leave less than nothing for the last icon (15 over 10 would be nine of 2 and one of
    // -3, the counter running past the balance and back): the shares are then rounded down.
    if (each * (icons - 1) > realAmount) each = realAmount / icons;
    shares.assign(static_cast<size_t>(icons - 1), each);
    shares.push_back(realAmount - each * (icons - 1));
    return shares;
}

// The id is padded to three digits for emojis and two for kits: 7 gives "Emoji007" and
// "IconKit07". Other kinds get an empty name, and Launch asks only for kinds with named icons.
std::string PanelShowResources::IconSprite(Kind kind, int32_t id) {
    char text[32];
    switch (kind) {
        case Kind::Cards:
            return "Card" + std::to_string(id);
        case Kind::Aligns:
            return "Align" + std::to_string(id);
        case Kind::Emojis:
            std::snprintf(text, sizeof(text), "Emoji%03d", id);
            return text;
        case Kind::Kits:
            std::snprintf(text, sizeof(text), "IconKit%02d", id);
            return text;
        default:
            return {};
    }
}

// For Cups it returns false and leaves color unwritten, so the caller must test the result before
// using it.
bool PanelShowResources::LabelColor(Kind kind, engine::Color& color) {
    switch (kind) {
        case Kind::Coins:
            color = engine::Color::yellow();
            return true;
        case Kind::Gems:
            color = {1, 0, 1, 1};
            return true;
        case Kind::Exp:
        case Kind::Emojis:
            color = {0, 1, 1, 1};
            return true;
        case Kind::Goals:
        case Kind::Cards:
            color = engine::Color::white();
            return true;
        case Kind::Aligns:
        case Kind::Kits:
            color = engine::Color::green();
            return true;
        case Kind::Cups:
            return false;
    }
    // Reached only by a value outside the enum, since the switch handles each kind by name.
    return false;
}

const char* PanelShowResources::SpawnSound(Kind kind) {
    switch (kind) {
        case Kind::Coins:
            return "UI_Coin_Spawn";
        case Kind::Gems:
        case Kind::Cups:
            return "UI_Gems_Spawn";
        case Kind::Exp:
            return "UI_Exp_Spawn";
        default:
            return "UI_Goal_Spawn";
    }
}

const char* PanelShowResources::ArrivalSound(Kind kind) {
    switch (kind) {
        case Kind::Coins:
        case Kind::Gems:
            return "UI_Coin_Count";
        case Kind::Exp:
            return "UI_Exp_Count";
        default:
            return "UI_Goal_Count";
    }
}

// Making the pools here spares the first burst the work of filling them.
void PanelShowResources::Start() {
    MakePools();
}

// Does nothing once the pools exist, so both Start and ShowResources can call it.
void PanelShowResources::MakePools() {
    if (pools_) return;
    pools_ = std::make_unique<Pools>();
    for (int k = 0; k < kKinds; ++k) {
        ShowResourceItem* item = itemTemplates[static_cast<size_t>(k)].get();
        // A kind without a template still gets a pool, left unfilled, so the positions in the list
        // keep matching the kinds.
        auto pool = std::make_unique<CorvathPool::Pool<ShowResourceItem>>(item);
        if (item) pool->SetSize(kPoolSizes[static_cast<size_t>(k)]);
        pools_->icons.push_back(std::move(pool));
    }
    pools_->labels = std::make_unique<CorvathPool::Pool<UILabelPool>>(labInfoTemplate.get());
    if (labInfoTemplate) pools_->labels->SetSize(kLabelPoolSize);
}

int PanelShowResources::AvailableIcons(Kind kind) const {
    return pools_ ? pools_->icons[static_cast<size_t>(Index(kind))]->AvailableObjects() : 0;
}

int PanelShowResources::FlyingIcons(Kind kind) const {
    return pools_ ? pools_->icons[static_cast<size_t>(Index(kind))]->UsedObjects() : 0;
}

std::vector<ShowResourceItem*> PanelShowResources::Flying(Kind kind) const {
    if (!pools_) return {};
    return pools_->icons[static_cast<size_t>(Index(kind))]->GetUsedObjects();
}

// For cards, aligns, emojis and kits idType picks the picture; for the other kinds it picks the
// row of the burst table. The blocker goes up here, before the routine's first wait, so the shop
// is covered from this call on.
void PanelShowResources::ShowResources(int32_t idType, Kind typeResource, int32_t realAmount,
                                       engine::Vector3 posInit, bool withText) {
    MakePools();
    SetShopBlocker(true);
    posInit.z = 0.0f;
    StartRoutine(Burst(idType, typeResource, realAmount, posInit, withText));
}

// Card 57 uses row 0, while coins with idType 2 use row 2. A row outside the table falls back to
// the first one, and an empty table to a single icon with no scatter, so the amount is still
// delivered.
const PanelShowResources::ResourceAnimation& PanelShowResources::Row(Kind kind, int32_t idType) const {
    static const ResourceAnimation kOneIcon{"", 1, 0};
    const int32_t row = NamedIcon(kind) ? 0 : idType;
    if (row >= 0 && static_cast<size_t>(row) < listResourcesType.size())
        return listResourcesType[static_cast<size_t>(row)];
    engine::Log::Warning("PanelShowResources: no burst row " + std::to_string(row) +
                         (listResourcesType.empty() ? "; one icon carries the amount" : "; row 0 is used"));
    return listResourcesType.empty() ? kOneIcon : listResourcesType.front();
}

engine::Routine PanelShowResources::Burst(int32_t idType, Kind kind, int32_t realAmount,
                                          engine::Vector3 posInit, bool withText) {
    co_await engine::NextFrame{};
    // The total is shared by pointer because the icons land after this routine has ended.
    auto running = std::make_shared<int32_t>(StartValue(kind, realAmount));
    if (withText) ShowLabel(kind, realAmount, posInit);
    // A copy, as the routine waits between launches and the table could change in the meantime.
    const ResourceAnimation row = Row(kind, idType);
    const std::vector<int32_t> shares = SplitAmount(realAmount, row.amount);
    for (size_t i = 0; i < shares.size(); ++i) {
        Launch(kind, idType, shares[i], posInit, row.radius, running);
        // Two icons leave per frame, with one sound after each pair: ten icons take five waits. An
        // odd last icon adds neither a wait nor a sound.
        if (i % 2 == 1) {
            co_await engine::NextFrame{};
            PostAudio(SpawnSound(kind));
        }
    }
    SetShopBlocker(false);
}

// The label fades in for 0.4 seconds, holds for 0.5, rises 100 units in 1 second and fades out in
// 0.5, so it lives for 2.4 seconds.
void PanelShowResources::ShowLabel(Kind kind, int32_t realAmount, engine::Vector3 posInit) {
    if (!pools_ || !labInfoTemplate) {
        engine::Log::Warning("PanelShowResources: no floating label template");
        return;
    }
    CorvathPool::Pool<UILabelPool>* pool = pools_->labels.get();
    UILabelPool* label = pool->Take(true);
    if (!label) return;
    engine::GameObject* go = label->gameObject();
    go->SetActive(true);
    engine::Color color;
    if (LabelColor(kind, color)) label->color(color);
    label->text("+" + std::to_string(realAmount));
    // The world position has to be set before the sequence is built, since the rise below is
    // measured from the local height it results in.
    go->SetPosition(posInit);
    label->alpha(0.0f);
    engine::Ref<UILabelPool> ref(label);
    // The tween goes through a Ref, so a label destroyed half way reads as 0 and is no longer
    // written to.
    auto alphaTo = [ref](float end, float seconds) {
        return engine::Tweens::To<float>([ref] { return ref ? ref->alpha() : 0.0f; },
                                         [ref](float a) {
                                             if (ref) ref->alpha(a);
                                         },
                                         end, seconds)
            .SetTarget(ref.get());
    };
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.Append(alphaTo(1.0f, 0.4f));
    seq.AppendInterval(0.5f);
    seq.Append(engine::DOLocalMoveY(go, go->localPosition().y + 100.0f, 1.0f));
    seq.Append(alphaTo(0.0f, 0.5f));
    seq.SetTarget(go);
    engine::Ref<PanelShowResources> self(this);
    seq.OnComplete([self, ref] {
        if (!ref) return;
        ref->gameObject()->SetActive(false);
        // The label is switched off even if the panel has gone; it can be given back only while
        // the panel and its pools are there.
        if (PanelShowResources* panel = self.get(); panel && panel->pools_)
            panel->pools_->labels->Release(ref.get());
    });
}

void PanelShowResources::Launch(Kind kind, int32_t idType, int32_t share, engine::Vector3 posInit,
                                int32_t radius, const std::shared_ptr<int32_t>& running) {
    // Relies on the pools having been made; there is no check here.
    CorvathPool::Pool<ShowResourceItem>* pool = pools_->icons[static_cast<size_t>(Index(kind))].get();
    ShowResourceItem* item = pool->Take(true);
    if (!item) {
        engine::Log::Warning("PanelShowResources: no icon template for kind " + std::to_string(Index(kind)));
        // The share still counts, so the counter ends on the new value.
        *running += share;
        return;
    }
    UISpriteMOD* sprite = item->spriteAnim.get();
    if (NamedIcon(kind) && sprite) sprite->spriteName(IconSprite(kind, idType));
    item->Setup(share, kind);
    engine::GameObject* go = item->gameObject();
    go->SetPosition(posInit);
    engine::CosmeticRandom& random = engine::CosmeticRandom::Shared();
    // The square root spreads the icons evenly over the disc instead of crowding them at the
    // centre. With radius 100, a random 0.25 gives 50, and the circle of radius 50 does hold a
    // quarter of the area.
    const float r = std::sqrt(random.Value()) * static_cast<float>(radius);
    const float angle = random.Range(0.0f, 6.2831853f);
    // Read back after the world position was set, so the scatter is measured in the parent's units
    // around the start point.
    const engine::Vector3 local = go->localPosition();
    const engine::Vector3 scattered{local.x + r * std::cos(angle), local.y + r * std::sin(angle), 0.0f};
    go->SetActive(true);
    // A pooled icon ends its flight shrunk and transparent, so scale and color are reset before it
    // is used again.
    go->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (sprite) sprite->color(engine::Color::white());

    const engine::Vector3 target = TargetPosition(kind, posInit);
    // Timed so that the shrinking and fading end at the moment of landing. With 0.4 to the middle,
    // a delay of 0.2, 0.6 to the end and a fade of 0.3, it starts at 0.9 of 1.2 seconds. The fade
    // must not be longer than the whole flight, or the start would be negative.
    const float fadeAt = timeToMidPosition + delayToEndPosition + timeToEndPosition - timeAlphaResources;
    // Cards and aligns land at 0.4 of full size, the other kinds, emojis and kits included, at
    // 0.8.
    const float endScale = kind == Kind::Cards || kind == Kind::Aligns ? 0.4f : 0.8f;
    engine::Sequence seq = engine::Tweens::Sequence();
    // The appended steps form the path one after another, while the inserted ones run beside them
    // at fixed times.
    seq.Append(engine::DOLocalMove(go, scattered, timeToMidPosition).SetEase(easeMidPosition));
    seq.AppendInterval(delayToEndPosition);
    // This leg uses world positions because the target can hang from a different parent than the
    // icon.
    seq.Append(engine::DOMove(go, target, timeToEndPosition).SetEase(easeEndPosition));
    seq.Insert(0.0f, engine::DOScale(go, 1.0f, timeToMidPosition / 2.0f));
    seq.Insert(fadeAt, engine::DOScale(go, endScale, timeAlphaResources));
    if (sprite) {
        engine::Ref<UISpriteMOD> icon(sprite);
        seq.Insert(fadeAt, engine::Tweens::To<engine::Color>(
                               [icon] { return icon ? icon->color() : engine::Color(); },
                               [icon](engine::Color c) {
                                   if (icon) icon->color(c);
                               },
                               engine::Color::clear(), timeAlphaResources)
                               .SetEase(engine::Ease::InSine));
    }
    seq.SetId(kTweenId);
    seq.SetTarget(go);
    engine::Ref<ShowResourceItem> ref(item);
    engine::Ref<PanelShowResources> self(this);
    seq.OnComplete([ref, self, running, kind] {
        ShowResourceItem* arrived = ref.get();
        PanelShowResources* panel = self.get();
        // If the icon, the panel or the pools have gone, the landing is dropped: no amount is
        // applied and no sound is played.
        if (!arrived || !panel || !panel->pools_) return;
        arrived->ApplyAmount(*running);
        panel->pools_->icons[static_cast<size_t>(Index(kind))]->Release(arrived);
        arrived->gameObject()->SetActive(false);
        panel->PostAudio(ArrivalSound(kind));
    });
}

// The balance is expected to hold the gain already. With 500 coins after a gain of 50 the counter
// starts at 450, and the icons bring it back to 500. Other kinds, or a missing player, start at 0.
int32_t PanelShowResources::StartValue(Kind kind, int32_t realAmount) {
    GameManager* gm = GameManager::Instance();
    PlayerManager* player = gm ? gm->playerManager.get() : nullptr;
    if (!player) return 0;
    if (kind == Kind::Coins) return player->pCoins() - realAmount;
    if (kind == Kind::Gems) return player->pGems() - realAmount;
    return 0;
}

// Cups without a target of their own go to the chest of the season panel. If nothing is found, the
// icons scatter and return to their start, and their shares still count.
engine::Vector3 PanelShowResources::TargetPosition(Kind kind, engine::Vector3 fallback) const {
    engine::GameObject* target = targets[static_cast<size_t>(Index(kind))].get();
    if (!target && kind == Kind::Cups) {
        if (PanelFinishSeason* season = PanelFinishSeason::Instance()) target = season->containerChest.get();
    }
    if (!target) {
        engine::Log::Warning("PanelShowResources: no target for kind " + std::to_string(Index(kind)) +
                             "; the icons land where they started");
        return fallback;
    }
    return target->position();
}

// Any link of this chain can be missing, for example before the shop has been built; then there is
// nothing to block and the call has no effect.
void PanelShowResources::SetShopBlocker(bool on) {
    MenuDirector* menu = MenuDirector::Instance();
    PanelMenu* panel = menu ? menu->panelMenu.get() : nullptr;
    PanelScreens* screens = panel ? panel->panelScreens.get() : nullptr;
    PanelShop* shop = screens ? screens->panelShop.get() : nullptr;
    if (shop && shop->fullCollider) shop->fullCollider->SetActive(on);
}

void PanelShowResources::PostAudio(const char* name) {
    engine::AudioSystem::Post(name, gameObject());
}
