// A special offer drawn as a shop item: it turns the offer into the contents the buy flow grants, draws
// its art, contents and price, counts down to the offer's end on the server clock and, once it has ended,
// hides itself, takes the offer off the player's list and has the shop laid out again. Five templates
// draw single offers; a smaller one draws a slot of the multi-offer block.
#pragma once

#include <string>
#include <vector>

#include "shop/OffersManager.h"
#include "shop/ShopBaseContent.h"

class ShopOfferItem : public ShopBaseContent {
  public:
    // Templates of single offers (first to fifth) and of a multi-offer slot.
    static constexpr int kTemplates = 5;
    static constexpr const char* kSlotTemplate = "UI/ShopOfferSlot";
    [[nodiscard]] static std::string TemplatePath(int number);  // number 1 to 5
    static void RegisterTemplates();
    // The template number (1 to 5) for a single offer: by type, with ids 15 and 7 on their own.
    [[nodiscard]] static int TemplateFor(const OfferPlayer& offer);
    // Preference keys of the day's flash card and of the end date (yyyyMMdd) of the offer that chose it.
    static constexpr const char* kKeyFlashCard = "flashCard";
    static constexpr const char* kKeyFlashDate = "flashDate";

    engine::Ref<UISpriteMOD> headerBack;
    engine::Ref<UILabelMOD> labTitle;
    engine::Ref<UISpriteMOD> mainImage;
    engine::Ref<UILabelMOD> labFinishTime;
    engine::Ref<UILabelMOD> labValue;
    OfferPlayer offerPlayer_;
    engine::Ref<engine::GameObject> sprPurchased;
    int32_t idFlashOffer = 1;
    std::vector<engine::Ref<engine::GameObject>> chestContainers;
    std::vector<engine::Ref<UISpriteMOD>> chestIcon;
    std::vector<engine::Ref<UILabelMOD>> labChestName;
    std::vector<engine::Ref<UILabelMOD>> labAmountChests;
    engine::Ref<engine::GameObject> containerCoins;
    engine::Ref<UILabelMOD> labAmountCoins;
    engine::Ref<engine::GameObject> containerGems;
    engine::Ref<UILabelMOD> labAmountGems;
    engine::Ref<engine::GameObject> containerCards;
    engine::Ref<UILabelMOD> labAmountCards;
    std::vector<engine::Ref<UISpriteMOD>> iconCards;
    std::vector<engine::Ref<UISpriteMOD>> backCards;
    int32_t coins = 0;
    int32_t gems = 0;
    engine::Ref<engine::GameObject> geoCharacter;

    [[nodiscard]] OfferPlayer* offerPlayer() override { return &offerPlayer_; }

    void SetupOffer(const OfferPlayer& offer);
    void SetMainImage();
    void SetMultipleMain();
    void SetDesign() override;
    void ChangeLanguage();
    void ChangeStadium(int32_t idstadium, int32_t iddivision);
    void DoUpdate();
    void OnBuyItem() override;

    void OnEnable() override;
    void OnDisable() override;

    // The card a code below 1 stands for: -2 the most used, -1 a random one of the stadium, 0 the day's
    // flash card (chosen once until the day after the end of the offer that chose it).
    [[nodiscard]] static int32_t ChooseCard(int32_t code, const OfferPlayer& offer);
    // A card amount for that card's rarity: a Rare card gives a tenth, an Epic one a hundredth.
    [[nodiscard]] static int32_t AmountForRarity(int32_t idCard, int32_t amount);

    // Where the first content group stands and how far apart the groups stand (0: all at the centre).
    float contentsLeft = -165.0f;
    float contentsStep = 110.0f;

  private:
    engine::Ref<engine::GameObject> character_;
};
