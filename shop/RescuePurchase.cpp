#include "shop/RescuePurchase.h"

#include <algorithm>

#include "core/EventsManager.h"
#include "core/GameManager.h"
#include "core/PanelTransitions.h"
#include "core/SerializationManager.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "rewards/PanelOpenChest.h"
#include "ui/MenuDirector.h"

namespace {

using Content = Structs::ShopContentType;

PlayerManager* Player() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->playerManager.get() : nullptr;
}

PanelTransitions* WaitOverlay() {
    MenuDirector* menu = MenuDirector::Instance();
    return menu ? menu->panelWaitAdsMenu.get() : nullptr;
}

}  // namespace

void RescuePurchase::Awake() {
    SerializationManager::SaveFile("rescue_offerType", 1);  // Offers
    SerializationManager::SaveFile("rescue_costType", 2);   // Money
}

void RescuePurchase::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->rescuePurchase = this;
}

bool RescuePurchase::currentListIsEmpty() {
    ReadListContent();
    return currentListContent.empty();
}

void RescuePurchase::ReadListContent() {
    currentListContent = SerializationManager::ReadFileObject<std::vector<ShopContent>>(kListFile);
    listRead_ = true;
}

void RescuePurchase::SaveListContent() {
    SerializationManager::SaveFile(kListFile, currentListContent);
}

void RescuePurchase::SaveListContent(const std::vector<ShopContent>& list) {
    if (!listRead_) ReadListContent();
    currentListContent.insert(currentListContent.end(), list.begin(), list.end());
    SaveListContent();
}

void RescuePurchase::RemoveItem() {
    if (currentListContent.empty()) return;
    ShopContent& first = currentListContent.front();
    if (first.contentType == Content::Chest) {
        first.amount -= 1;
        if (first.amount <= 0) currentListContent.erase(currentListContent.begin());
    } else {
        currentListContent.erase(currentListContent.begin());
    }
    SaveListContent();
}

void RescuePurchase::ExecuteListContent() {
    // A second call while a rescue runs would grant the same contents twice.
    if (running_) return;
    if (!listRead_) ReadListContent();
    listContent = currentListContent;
    running_ = true;
    StartRoutine(ProcedToBuy());
}

engine::Routine RescuePurchase::ProcedToBuy() {
    if (PanelTransitions* overlay = WaitOverlay()) overlay->Show(0.0f);
    co_await engine::WaitForSeconds(0.5f);

    for (const ShopContent& content : listContent) {
        PlayerManager* player = Player();
        if (content.contentType == Content::Chest) {
            co_await engine::WaitForSeconds(0.3f);
            for (int32_t i = 0; i < content.amount; ++i) {
                PanelOpenChest* show = PanelOpenChest::Instance();
                if (!show) {
                    engine::Log::Error("RescuePurchase: no chest show for a rescued chest");
                    break;
                }
                show->ShowChest(static_cast<Structs::ChestType>(content.idType),
                                player ? player->pStadium() : 0, false);
                RemoveItem();
                engine::Ref<PanelOpenChest> watched(show);
                while (watched && watched->chestOpenState() != Structs::ChestOpenState::FinishResume)
                    co_await engine::NextFrame();
                co_await engine::WaitForSeconds(1.0f);
            }
            continue;
        }
        if (player) {
            switch (content.contentType) {
                case Content::Card:
                    player->AddCards(content.idType, content.amount);
                    break;
                case Content::Alignment:
                    player->BuyAlignment(content.idType);
                    EventsManager::CastBuyAlignment(content.idType);
                    break;
                case Content::Coins:
                    player->pCoins(player->pCoins() + content.amount);
                    fields.push_back(PlayerManager::UserFields::coins);
                    break;
                case Content::Gems:
                    player->pGems(player->pGems() + content.amount);
                    fields.push_back(PlayerManager::UserFields::gems);
                    break;
                default:
                    engine::Log::Warning("RescuePurchase: a content of a kind the list never holds");
                    break;
            }
        }
        RemoveItem();
    }

    if (PlayerManager* player = Player(); player && !fields.empty()) player->SaveUser(true, fields);
    if (PanelTransitions* overlay = WaitOverlay()) overlay->Hide();
    running_ = false;
    EventsManager::CastEndRescuePurchase(false);
}
