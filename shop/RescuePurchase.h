// The rescue list: contents bought or won but not yet granted, written to the preference store before the
// first of them is granted and taken off one by one as each is granted, so that a stop of the game in
// between loses nothing. At the next menu start the match tab finds the list not empty and grants what is
// left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerManager.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "shop/ShopBaseContent.h"

class RescuePurchase : public engine::Component {
  public:
    using ShopContent = ShopBaseContent::ShopContent;

    // The stored list's name (kept under it followed by "_dat").
    static constexpr const char* kListFile = "RescueContent";

    // The list in memory, mirror of the stored one.
    std::vector<ShopContent> currentListContent;
    // The copy a rescue grants.
    std::vector<ShopContent> listContent;

    // Reads the stored list; true when it holds nothing.
    [[nodiscard]] bool currentListIsEmpty();
    void ReadListContent();
    // Writes the list in memory (committed to storage with the next store write).
    void SaveListContent();
    // Appends the contents to the list (read from storage first when not read yet) and writes it, kept on
    // the device at once unless commit is false (the caller then commits it with what belongs with it).
    // Returns the position of the first appended entry.
    size_t SaveListContent(const std::vector<ShopContent>& list, bool commit = true);
    // The data of the purchase being granted, and its staged analytics values.
    static void SaveOfferData(Structs::ShopOffers offerType, Structs::ShopCostType costType,
                              int32_t costAmount, const std::string& purchaseItemID,
                              int32_t idShowResourceAmount);
    static void SaveAnalyticsData();
    // Takes the first content off the list: a chest entry loses one from its amount and goes at 0.
    void RemoveItem();
    // Takes off the content just granted: the entry at that position when it is that content, else the
    // first such entry after it, else the last such entry before it; older entries stay in place.
    void RemoveItemAt(size_t position, const ShopContent& granted);
    void CleanListContent();
    void CloneList() { listContent = currentListContent; }
    // Grants what the list holds, then raises the end of the rescue.
    void ExecuteListContent();

    void Awake() override;
    void Start() override;

  protected:
    // Profile fields the rescues changed, saved at the end of each rescue.
    std::vector<PlayerManager::UserFields> fields;

  private:
    bool listRead_ = false;
    bool running_ = false;

    engine::Routine ProcedToBuy();
};
