// The rescue list: contents bought or won but not yet granted, written to the preference store before the
// first of them is granted and taken off one by one as each is granted, so that a stop of the game in
// between loses nothing. At the next menu start the match tab finds the list not empty and grants what is
// left.
#pragma once

#include <cstdint>
#include <optional>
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
    // Writes the list in memory.
    void SaveListContent();
    // Appends the contents to the list (read from storage first when not read yet) and writes it.
    void SaveListContent(const std::vector<ShopContent>& list);
    // Takes the first granted content off the list: a chest entry loses one from its amount and goes at 0.
    void RemoveItem();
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
