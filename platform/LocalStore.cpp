/*
 * Plays the part of a payment service whose unconfirmed transactions outlive a restart. Calls
 * queue closures in due_, and Update runs them, which is when the listener hears anything. A
 * successful initialisation loads the catalogue and delivers open transactions again; a paid
 * purchase is recorded, written to the state file and then delivered. It stays in unconfirmed_
 * until ConfirmPendingPurchase removes it and writes the file again.
 */
#include "platform/LocalStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/PersistentFiles.h"

namespace platform {

namespace {

struct StoredTransaction {
    std::string transactionId;
    std::string productId;
};
KV_JSON_FIELDS(StoredTransaction, transactionId, productId)

struct StoreState {
    // Kept in the file so that transaction ids go on counting after a restart and are not given
    // out twice.
    int64_t nextTransaction = 1;
    std::vector<StoredTransaction> unconfirmed;
};
KV_JSON_FIELDS(StoreState, nextTransaction, unconfirmed)

struct Catalogue {
    std::vector<StoreCatalogueEntry> products;
};
KV_JSON_FIELDS(Catalogue, products)

std::string ReadText(const std::filesystem::path& file) {
    // A missing file and an empty one both give an empty text, which Load takes as a store with no
    // history.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

StoreSdk* StoreSdk::Installed() {
    engine::Engine* running = engine::Engine::Current();
    return running ? running->GetSystem<StoreSdk>() : nullptr;
}

LocalStore::LocalStore(std::filesystem::path catalogue, std::filesystem::path stateFile)
    : catalogue_(std::move(catalogue)), stateFile_(std::move(stateFile)) {
    Load();
}

std::vector<StoreProduct> LocalStore::ReadCatalogue(const std::filesystem::path& file) {
    Catalogue catalogue;
    if (auto read = ReadJsonText(ReadText(file), catalogue); !read) {
        engine::Log::Error("LocalStore: the catalogue " + file.string() + " cannot be read: " + read.Error());
        return {};
    }
    std::vector<StoreProduct> products;
    for (const StoreCatalogueEntry& e : catalogue.products) {
        if (e.id.empty()) continue;
        StoreProduct p;
        p.id = e.id;
        // An entry without a store id is sold under its own id, so the lookups by store id still
        // find it.
        p.storeId = e.storeId.empty() ? e.id : e.storeId;
        // Keeps the cast within 0 to 2: a type of 7 in the file becomes 2, and -1 becomes 0.
        p.type = static_cast<StoreProduct::Type>(std::clamp(e.type, 0, 2));
        p.localizedPriceString = e.price;
        p.localizedPrice = e.priceAmount;
        p.isoCurrencyCode = e.currency;
        products.push_back(std::move(p));
    }
    return products;
}

// Appends to unconfirmed_, so the list must be empty beforehand, as it is in the constructor and
// after the clearing in Restart. When the text is empty or unreadable the members keep their
// values.
void LocalStore::Load() {
    const std::string text = ReadText(stateFile_);
    if (text.empty()) return;
    StoreState state;
    if (auto read = ReadJsonText(text, state); !read) {
        engine::Log::Error("LocalStore: " + stateFile_.string() + " cannot be read: " + read.Error());
        return;
    }
    nextTransaction_ = std::max<int64_t>(1, state.nextTransaction);
    for (const StoredTransaction& t : state.unconfirmed)
        unconfirmed_.push_back({t.transactionId, t.productId});
}

void LocalStore::Write() const {
    StoreState state;
    state.nextTransaction = nextTransaction_;
    for (const StorePurchase& p : unconfirmed_) state.unconfirmed.push_back({p.transactionId, p.productId});
    if (auto written = PersistentFiles::WriteAtomically(stateFile_, WriteJsonText(state)); !written)
        engine::Log::Error("LocalStore: " + stateFile_.string() + " cannot be written: " + written.Error());
}

void LocalStore::Initialize(StoreListener listener) {
    listener_ = std::move(listener);
    ++initializations_;
    // The failure is used up at the call, not at delivery: after FailInitializations(2) two calls
    // report failure and the third succeeds.
    if (failuresLeft_ > 0) {
        --failuresLeft_;
        due_.push_back([this] {
            if (listener_.initializeFailed) listener_.initializeFailed("PurchasingUnavailable");
        });
        return;
    }
    // The products and the flag are set before the listener is told, so it can start a purchase
    // from inside that callback.
    due_.push_back([this] {
        products_ = ReadCatalogue(catalogue_);
        initialized_ = true;
        if (listener_.initialized) listener_.initialized(products_);
        // Payments the game has not confirmed are delivered again.
        for (const StorePurchase& p : std::vector<StorePurchase>(unconfirmed_)) Deliver(p);
    });
}

bool LocalStore::Knows(std::string_view productId) const {
    return std::any_of(products_.begin(), products_.end(),
                       [&](const StoreProduct& p) { return p.id == productId || p.storeId == productId; });
}

void LocalStore::InitiatePurchase(std::string_view productId) {
    const std::string id(productId);
    started_.push_back(id);
    // Refusals go through the queue as well, so purchaseFailed is not called from inside
    // InitiatePurchase. The id is captured as a string because the caller's view may not last
    // until then.
    auto fail = [this, id](StoreFailureReason reason) {
        due_.push_back([this, id, reason] {
            if (listener_.purchaseFailed) listener_.purchaseFailed(id, reason);
        });
    };
    // Checked before the product, since products_ is empty until initialisation and each id would
    // otherwise be reported as unavailable.
    if (!initialized_) return fail(StoreFailureReason::PurchasingUnavailable);
    if (!Knows(id)) return fail(StoreFailureReason::ProductUnavailable);
    switch (outcome_) {
        case Outcome::Paid:
            due_.push_back([this, id] { Pay(id); });
            break;
        case Outcome::Cancelled:
            fail(StoreFailureReason::UserCancelled);
            break;
        case Outcome::Declined:
            fail(StoreFailureReason::PaymentDeclined);
            break;
        case Outcome::PaidLater:
            // Nothing is reported for now; the purchase waits here until CompleteDeferred queues
            // its payment.
            deferred_.push_back(id);
            break;
    }
}

// Purchases still deferred or queued are lost, as the file holds only paid ones. The outcome, the
// failures left, the call counts and the started and confirmed lists are kept. The counter goes
// back to 1 because Load leaves it alone when there is no file.
void LocalStore::Restart() {
    listener_ = {};
    initialized_ = false;
    products_.clear();
    unconfirmed_.clear();
    deferred_.clear();
    due_.clear();
    nextTransaction_ = 1;
    Load();
}

bool LocalStore::CompleteDeferred() {
    if (deferred_.empty()) return false;
    const std::string id = deferred_.front();
    deferred_.pop_front();
    // Only queues the payment; the transaction exists after the next Update.
    due_.push_back([this, id] { Pay(id); });
    return true;
}

void LocalStore::Pay(const std::string& productId) {
    // The store ids of the catalogue are what the game buys; the transaction names the game's product id.
    std::string id = productId;
    for (const StoreProduct& p : products_)
        if (p.storeId == productId) id = p.id;
    StorePurchase purchase{"T" + std::to_string(nextTransaction_++), id};
    // Recorded and written before delivery, so the listener can confirm it from inside
    // processPurchase, and a payment it never confirms is still there at the next start.
    unconfirmed_.push_back(purchase);
    Write();
    Deliver(purchase);
}

void LocalStore::Deliver(const StorePurchase& purchase) {
    if (listener_.processPurchase) listener_.processPurchase(purchase);
}

void LocalStore::ConfirmPendingPurchase(std::string_view transactionId) {
    auto it = std::find_if(unconfirmed_.begin(), unconfirmed_.end(),
                           [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    if (it == unconfirmed_.end()) return;
    // Copied out before the erase, which invalidates the iterator. Confirming the same id again
    // finds nothing and returns above.
    confirmed_.push_back(it->transactionId);
    unconfirmed_.erase(it);
    Write();
}

void LocalStore::RestoreTransactions() {
    due_.push_back([this] {
        // Loops over a copy because the listener may confirm during delivery, and that erases from
        // unconfirmed_.
        for (const StorePurchase& p : std::vector<StorePurchase>(unconfirmed_)) Deliver(p);
    });
}

void LocalStore::Update(float) {
    // Callbacks may queue more; those go out at the next update, as the platform's would.
    std::deque<std::function<void()>> now;
    // The swap also keeps the loop valid, since a callback that pushes onto due_ would invalidate
    // iterators into it.
    now.swap(due_);
    for (auto& call : now) call();
}

}  // namespace platform
