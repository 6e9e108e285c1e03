// The menu's flying-resources display: whenever the menu grants something visible, the granting code
// first writes it to the profile and then calls ShowResources. A burst of small icons springs out around a
// start point and flies to where the resource lives (the coin or gem counter, the player card, the goals
// chest, the deck button, the end-of-season chest); each arrival advances that counter, so it runs up from
// the old value to the new one while the icons land. A floating "+amount" label rises from the start.
// Icons and labels come from pools made when the display starts, so a burst allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"

class ShowResourceItem;
class UILabelPool;

class PanelShowResources : public engine::Component {
  public:
    using Kind = Structs::ResourcesAnimated;
    static constexpr int kKinds = 9;
    // Group id of the icons' flights.
    static constexpr const char* kTweenId = "ShowResources";

    // One row of burst settings: how many icons a burst has and how far they spring out.
    struct ResourceAnimation {
        std::string name;
        int32_t amount = 0;
        int32_t radius = 0;
    };

    // The burst rows; callers rely on rows 0, 1 and 2.
    std::vector<ResourceAnimation> listResourcesType;
    // Icon templates, by kind (Coins .. Kits), and the floating label's template.
    std::array<engine::Ref<ShowResourceItem>, kKinds> itemTemplates;
    engine::Ref<UILabelPool> labInfoTemplate;
    // Where the icons of each kind fly to. The end-of-season popup's chest (Cups) is looked up when a burst
    // starts when no target is set.
    std::array<engine::Ref<engine::GameObject>, kKinds> targets;

    float timeToMidPosition = 0.35f;
    engine::Ease easeMidPosition = engine::Ease::OutCubic;
    float timeToEndPosition = 0.55f;
    float delayToEndPosition = 0.15f;
    engine::Ease easeEndPosition = engine::Ease::InCubic;
    float timeAlphaResources = 0.15f;

    // Icons made in advance per kind, and floating labels.
    static constexpr std::array<int, kKinds> kPoolSizes = {200, 200, 20, 10, 60, 5, 40, 3, 3};
    static constexpr int kLabelPoolSize = 2;

    // The display with its templates under parent, its panel at `depth`.
    static PanelShowResources* Build(engine::GameObject* parent, int depth);

    // Shows one burst of realAmount (already granted) from the world position posInit. idType is the id
    // of the card, formation, emoji or kit for those kinds (it names the icon), else the burst row.
    void ShowResources(int32_t idType, Kind typeResource, int32_t realAmount, engine::Vector3 posInit,
                       bool withText);

    // The shares of a burst of realAmount over a row of `icons` icons; they add up to realAmount.
    [[nodiscard]] static std::vector<int32_t> SplitAmount(int32_t realAmount, int32_t icons);
    // The icon's sprite for the kinds that name it by id ("Card7", "Align3", "Emoji012", "IconKit05");
    // empty for the kinds that keep their template's sprite.
    [[nodiscard]] static std::string IconSprite(Kind kind, int32_t id);
    // The floating label's colour; Cups keeps the template's (nothing returned then).
    [[nodiscard]] static bool LabelColor(Kind kind, engine::Color& color);
    [[nodiscard]] static const char* SpawnSound(Kind kind);
    [[nodiscard]] static const char* ArrivalSound(Kind kind);

    // Icons of a kind waiting in their pool, and flying now.
    [[nodiscard]] int AvailableIcons(Kind kind) const;
    [[nodiscard]] int FlyingIcons(Kind kind) const;
    [[nodiscard]] std::vector<ShowResourceItem*> Flying(Kind kind) const;

    PanelShowResources();
    ~PanelShowResources() override;
    void Start() override;

  private:
    struct Pools;
    void MakePools();
    engine::Routine Burst(int32_t idType, Kind kind, int32_t realAmount, engine::Vector3 posInit,
                          bool withText);
    void ShowLabel(Kind kind, int32_t realAmount, engine::Vector3 posInit);
    void Launch(Kind kind, int32_t idType, int32_t share, engine::Vector3 posInit, int32_t radius,
                const std::shared_ptr<int32_t>& running);
    [[nodiscard]] engine::Vector3 TargetPosition(Kind kind, engine::Vector3 fallback) const;
    [[nodiscard]] const ResourceAnimation& Row(Kind kind, int32_t idType) const;
    // The counter's value before the burst: the balance less the amount for coins and gems, else 0.
    [[nodiscard]] static int32_t StartValue(Kind kind, int32_t realAmount);
    // The shop screen's full-screen input blocker.
    static void SetShopBlocker(bool on);
    void PostAudio(const char* name);

    std::unique_ptr<Pools> pools_;
};
