// A chest of the shop's chest section, priced by the player's current stadium from the chest table; its
// tap opens the chest information panel in its buy state, where the gems are taken.
#pragma once

#include "shop/ShopBaseContent.h"

class ShopChestItem : public ShopBaseContent {
  public:
    engine::Ref<UILabelMOD> labTitle;
    engine::Ref<UILabelMOD> labArena;
    engine::Ref<UISpriteMOD> iconCard;

    // The shop price of that chest type at that stadium (0 for a chest the table lacks).
    [[nodiscard]] static int32_t ShopPrice(Structs::ChestType type, int32_t stadium);

    void SetDesign() override;
    void ChangeStadium(int32_t idStadium, int32_t idDivision);
    void ChangeLanguage();

    void Start() override;
    void OnDestroy() override;

    // A chest item of that type, paid in gems, under parent.
    static ShopChestItem* Create(engine::GameObject* parent, Structs::ChestType type);
};
