// The local in-app purchase service: the catalogue is read from a JSON file shipped with the game; every
// payment is a transaction with an id, kept unconfirmed in the store's own file in the data folder until
// the game confirms it, and delivered again at the next initialisation and at a restore. What a purchase
// does (paid, cancelled, declined, paid later) and how many initialisations fail first are set by tests
// and settings. Installed as an engine system; its callbacks go out in its update stage, on the main thread.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Json.h"
#include "platform/StoreSdk.h"

namespace platform {

struct StoreCatalogueEntry {
    std::string id;
    std::string storeId;
    int32_t type = 0;
    std::string price;
    double priceAmount = 0.0;
    std::string currency;
};
KV_JSON_FIELDS(StoreCatalogueEntry, id, storeId, type, price, priceAmount, currency)

class LocalStore final : public engine::EngineSystem, public StoreSdk {
  public:
    enum class Outcome { Paid, Cancelled, Declined, PaidLater };
    static constexpr const char* kStateFile = "store.json";

    // The catalogue file, and the file that keeps the unconfirmed transactions.
    LocalStore(std::filesystem::path catalogue, std::filesystem::path stateFile);

    // The products of a catalogue file ({"products": [...]}); empty (logged) when it cannot be read.
    [[nodiscard]] static std::vector<StoreProduct> ReadCatalogue(const std::filesystem::path& file);

    // ---- StoreSdk ----
    void Initialize(StoreListener listener) override;
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(std::string_view transactionId) override;
    void RestoreTransactions() override;

    // ---- what tests set and read ----
    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    // The next n initialisations fail.
    void FailInitializations(int n) { failuresLeft_ = n; }
    // Forgets everything but its file, as a restart of the device's app does.
    void Restart();
    // Pays the oldest purchase left waiting by the PaidLater outcome; false when none waits.
    bool CompleteDeferred();
    [[nodiscard]] const std::vector<StorePurchase>& Unconfirmed() const { return unconfirmed_; }
    [[nodiscard]] const std::vector<std::string>& Confirmed() const { return confirmed_; }
    [[nodiscard]] const std::vector<std::string>& Started() const { return started_; }
    [[nodiscard]] int Initializations() const { return initializations_; }
    [[nodiscard]] const std::vector<StoreProduct>& Products() const { return products_; }

    // ---- engine::EngineSystem ----
    void Update(float dt) override;

  private:
    void Load();
    void Write() const;
    void Pay(const std::string& productId);
    void Deliver(const StorePurchase& purchase);
    [[nodiscard]] bool Knows(std::string_view productId) const;

    std::filesystem::path catalogue_;
    std::filesystem::path stateFile_;
    std::vector<StoreProduct> products_;
    StoreListener listener_;
    bool initialized_ = false;
    int failuresLeft_ = 0;
    int initializations_ = 0;
    Outcome outcome_ = Outcome::Paid;
    int64_t nextTransaction_ = 1;
    std::vector<StorePurchase> unconfirmed_;
    std::vector<std::string> confirmed_;
    std::vector<std::string> started_;
    std::deque<std::string> deferred_;
    // Callbacks due at the next update, in order.
    std::deque<std::function<void()>> due_;
};

}  // namespace platform
