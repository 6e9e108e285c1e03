/*
 * Builds the card's object tree in code, registers it as a template on first use and fills each
 * instance from a reward. Setup picks the pictures, glow and texts and leaves the amount hidden
 * until ShowAmount; rotation then fakes a 3D turn by scaling the flat holder and decides whether
 * the back is seen. A tap goes to the chest panel, which makes the change itself. Setup clears
 * canChange, so a caller must set it afterwards.
 */
#include "rewards/CardChest.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/CardBase.h"
#include "cards/CardItem.h"
#include "core/CardsManager.h"
#include "core/GameInfoManager.h"
#include "engine/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UIWidget.h"
#include "rewards/PanelOpenChest.h"
#include "rewards/ShowParticles.h"
#include "ui/UIBuild.h"
#include "ui/UILabelMOD.h"
#include "ui/UISpriteMOD.h"

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 380;
constexpr float kHideX = -2000.0f;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A glow that pulses behind or over the card.
ShowParticles* Glow(engine::GameObject* parent, const char* name, engine::UIAtlas* atlas, int size, int depth,
                    engine::Color color, float duration = 0.0f) {
    UISpriteMOD* sprite = ui_build::Sprite(parent, name, atlas, "ChestGlow", size, size, depth, {},
                                           UIBasicSpriteMOD::Type::Simple);
    sprite->color(color);
    // Glows start invisible, so building a card shows none of them. The alpha is set after the
    // colour because a colour brings an alpha of its own.
    sprite->alpha(0.0f);
    auto* fx = sprite->gameObject()->AddComponent<ShowParticles>();
    fx->sprite = sprite;
    fx->duration = duration;
    return fx;
}

}  // namespace

void CardChest::BuildTemplate(engine::GameObject& root, bool legendary) {
    engine::UIAtlas* cards = engine::UIResources::GetAtlas(CardItem::kAtlasName);
    engine::UIAtlas* chests = engine::UIResources::GetAtlas("Chests");
    auto* card = root.AddComponent<CardChest>();
    auto* widget = root.AddComponent<engine::UIWidget>();
    widget->SetDimensions(kWidth, kHeight);
    card->widget = widget;
    root.AddComponent<engine::UIBoxCollider>();

    auto* turn = engine::GameObject::Create("Turn", &root);
    card->turn = turn;
    // Indexed by rarity, like cardBackTextures, so both must keep the order of the CardRarity
    // values.
    const engine::Color rarityGlow[4] = {
        engine::Color::FromBytes(220, 230, 255), engine::Color::FromBytes(255, 170, 60),
        engine::Color::FromBytes(220, 90, 255), engine::Color::FromBytes(255, 230, 80)};
    for (size_t i = 0; i < 4; ++i) {
        card->listParticlesRarity[i] = Glow(turn, "Rarity", chests, 520, 10, rarityGlow[i]);
    }
    if (legendary) {
        UISpriteMOD* aura = ui_build::Sprite(turn, "Aura", chests, "ChestGlow", 340, 430, 11, {},
                                             UIBasicSpriteMOD::Type::Simple);
        aura->color(engine::Color::FromBytes(255, 220, 90, 160));
    }
    // The depths stack the card: the glows for new, change and rarity at 8 to 10, the frame at 12,
    // the picture at 13, the white cover at 14, the 3D back at 15, the amount at 16 and the hide
    // flash at 17. The 3D back must stay above the picture to cover it while the card faces away.
    card->back = ui_build::Sprite(turn, "Back", cards, "Spr_CardCommon", kWidth, kHeight, 12);
    card->cardItem = ui_build::Sprite(turn, "Picture", cards, "Card0", 256, 320, 13, {0, 6, 0},
                                      UIBasicSpriteMOD::Type::Simple);
    card->cardWhite = ui_build::Sprite(turn, "White", chests, "CardWhite", kWidth, kHeight, 14);
    card->cardWhite->alpha(0.0f);
    card->geoBackCard = ui_build::Sprite(turn, "GeoBack", chests, "CardBackCommon", kWidth, kHeight, 15);
    card->labAmount = ui_build::Label(turn, "Amount", 260, 80, 64, 16, {0, -150, 0});
    card->fxChangeCard = Glow(turn, "Change", chests, 460, 9, engine::Color::FromBytes(120, 255, 140));
    card->fxHideCard = Glow(turn, "HideFlash", chests, 520, 17, engine::Color::white(), 0.5f);
    card->fxNewCard = Glow(turn, "New", chests, 640, 8, engine::Color::FromBytes(255, 240, 150));
}

CardChest* CardChest::Create(bool legendary, engine::GameObject* parent) {
    const char* path = legendary ? kLegendaryTemplatePath : kTemplatePath;
    // Each of the two templates is registered once, when its first card is asked for. The builder
    // captures legendary by value, so it does not depend on this call's variables after Create
    // returns.
    if (!engine::Resources::HasTemplate(path)) {
        engine::Resources::RegisterTemplate(
            path, [legendary](engine::GameObject& root) { BuildTemplate(root, legendary); });
    }
    engine::GameObject* go = engine::Resources::Instantiate(path, parent);
    return go ? go->GetComponent<CardChest>() : nullptr;
}

void CardChest::Setup(RewardChest* shown, bool showGeoBack) {
    reward = shown;
    canChange = false;
    showGeoBack_ = showGeoBack;
    // A copy, so that a null reward falls back to a default one and the code below needs no null
    // checks; changes to the show's entry still go through the reward pointer.
    const RewardChest r = shown ? *shown : RewardChest{};
    UISpriteMOD* picture = cardItem.get();
    UISpriteMOD* frame = back.get();
    UILabelMOD* amount = labAmount.get();
    if (r.rewardType == Structs::RewardType::Card) {
        rarity_ = CardsManager::RarityOf(r.idCard);
        const auto index = static_cast<size_t>(rarity_);
        if (picture) picture->spriteName(CardBase::PictureName(r.idCard));
        if (frame) {
            frame->spriteName(CardBase::FrameName(rarity_));
            // A legendary card that flies with its 3D back hides the flat frame; the other cases
            // switch it on again, which matters when a card that showed coins or gems is set up
            // anew.
            frame->gameObject()->SetActive(!(rarity_ == Structs::CardRarity::Legendary && showGeoBack));
        }
        if (amount) amount->text("x" + std::to_string(r.amountReward));
        if (UISpriteMOD* geo = geoBackCard.get()) geo->spriteName(cardBackTextures[index]);
        gameObject()->SetName("CardChest_" + std::to_string(r.idCard));
        if (showGeoBack && listParticlesRarity[index]) listParticlesRarity[index]->Play();
    } else {
        // Coins and gems carry card 0, whose rarity they take.
        rarity_ = CardsManager::RarityOf(0);
        // Any reward that is neither a card nor coins is drawn as gems. Amounts read "+50" here
        // and "x50" for a card stack.
        const bool coins = r.rewardType == Structs::RewardType::Coins;
        if (picture) picture->spriteName(coins ? "CardCoin" : "CardGem");
        if (frame) frame->gameObject()->SetActive(false);
        if (amount) amount->text("+" + std::to_string(r.amountReward));
        if (UISpriteMOD* geo = geoBackCard.get()) geo->spriteName(cardBackTextures[0]);
        if (showGeoBack && listParticlesRarity[0]) listParticlesRarity[0]->Play();
    }
    if (amount) {
        amount->alpha(0.0f);
        amount->gameObject()->SetLocalScale(engine::Vector3::zero());
    }
    // Applies the unchanged angles again because showGeoBack_ may just have changed, and the
    // back's visibility is worked out only in rotation.
    rotation(rotation_);
}

void CardChest::ShowAmount() {
    UILabelMOD* amount = labAmount.get();
    if (!amount) return;
    engine::DOFade(amount, 1.0f, 0.2f).SetId(kTweenId);
    engine::DOScale(amount->gameObject(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetId(kTweenId);
}

void CardChest::Hide() {
    // The id is shared, so this stops the tagged tweens of every card, not just this one's. The
    // slide below starts afterwards and carries no id, so hiding another card does not stop it.
    engine::Tweens::Kill(kTweenId);
    for (const engine::Ref<ShowParticles>& fx : listParticlesRarity) {
        if (fx) fx->Stop();
    }
    engine::DOLocalMoveX(gameObject(), kHideX, 0.5f);
}

void CardChest::OnClick() {
    // Both this card's flag and the panel's canChangeCard must be set; otherwise the tap does
    // nothing.
    if (!canChange) return;
    PanelOpenChest* panel = PanelOpenChest::isValid() ? PanelOpenChest::Instance() : nullptr;
    if (panel && panel->canChangeCard) panel->ChangeCard(*this);
}

void CardChest::rotation(engine::Vector3 degrees) {
    rotation_ = degrees;
    engine::GameObject* holder = turn.get();
    if (!holder) return;
    const float cx = std::cos(degrees.x * kDegToRad);
    const float cy = std::cos(degrees.y * kDegToRad);
    // A card seen edge-on still shows a sliver.
    auto squeeze = [](float c) { return std::max(0.02f, std::fabs(c)); };
    // A turn about y narrows the width and a turn about x the height, so the cosines swap places.
    // With y at 60 the width is 0.5; at 90 it is held at 0.02; at 180 it is full again, since the
    // sign is dropped.
    holder->SetLocalScale({squeeze(cy), squeeze(cx), 1.0f});
    holder->SetLocalRotation(degrees.z);
    // One half turn makes a single cosine negative and shows the back: y = 180 gives 1 * -1 = -1.
    // Half turns about both axes give -1 * -1 = 1, so the front is seen again. Exactly edge-on
    // does not reliably count as either side because of float rounding.
    const bool facingAway = cx * cy < 0.0f;
    if (UISpriteMOD* geo = geoBackCard.get()) geo->gameObject()->SetActive(showGeoBack_ && facingAway);
}
