// The shop's daily section of nine card offers. The offers live in the profile (shop_card0_id ..
// shop_card8_used) and are chosen by the web service: the section counts down to the next automatic
// renewal and then asks "refreshShop.php" for new ones. The player may renew by hand up to four times a
// period: by video first, then for 5, 10 and 20 gems.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Structs.h"
#include "engine/Component.h"
#include "engine/Object.h"

class ShopBaseContent;
class UILabelMOD;
class UISpriteMOD;
class PlayerManager;

class RefreshDailyManager : public engine::Component {
  public:
    static constexpr const char* kService = "refreshShop.php";
    static constexpr const char* kDisconnectCode = "refreshShop:1";
    static constexpr int32_t kOffers = 9;
    // Manual renewals in one period.
    static constexpr int32_t kMaxRefreshes = 4;

    // The nine items, in offer order.
    std::vector<engine::Ref<ShopBaseContent>> shopItems;
    // Price of the next manual renewal; 0: by video.
    int32_t gemsCostRefresh = 0;
    // A renewal request is on its way.
    bool waitRefresh = false;
    // Requests made for the current renewal.
    int32_t numTrys = 0;
    engine::Ref<UILabelMOD> labTimeRefresh;
    engine::Ref<UISpriteMOD> buttonRefreshShop;
    engine::Ref<UILabelMOD> labGemsRefresh;
    engine::Ref<UISpriteMOD> iconRefresh;

    // The gems the renewal after n manual ones costs (0: a video); -1 from the fourth on.
    [[nodiscard]] static int32_t RefreshPrice(int32_t n);

    // Redraws the items and the renewal button from the profile.
    virtual void RefreshDaily();
    // Sends the renewal request.
    void _RefreshDaily();
    // The renewal button.
    void OnRefreshDaily();

    void OnEnable() override;
    void OnDisable() override;
    void DoUpdate();

  protected:
    [[nodiscard]] static PlayerManager* Player();

  private:
    // A paid renewal (gems or video): the counter, the analytics event, the overlay and the request.
    void Renew(PlayerManager& player, int32_t price);
    void OnRefreshAnswer(const std::string& text);
};
