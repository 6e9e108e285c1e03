/*
 * Builds the service from a configuration and dispatches requests by name. Create settles the
 * passphrase and opens the store first, so the private constructor receives only parts that
 * worked. The constructor then lets each topic service enter its handlers in one table, which
 * Handle searches.
 */
#include "services/webservice/WebService.h"

#include "engine/Log.h"
#include "protocol/PayloadCipher.h"

namespace webservice {

platform::Result<std::unique_ptr<WebService>> WebService::Create(ServiceConfig config) {
    std::string passphrase = config.passphrase;
    // A configured file wins over the passphrase in the config; if it cannot be read, creation
    // fails instead of falling back.
    if (!config.passphraseFile.empty()) {
        auto read = protocol::ReadPassphraseFile(config.passphraseFile);
        if (!read) return platform::Fail(read.Error());
        passphrase = std::move(read).Value();
    }
    if (passphrase.empty()) return platform::Fail("the web service needs a passphrase");
    auto store = ProfileStore::Open(config.databasePath, config.cachedProfiles, config.replaceCorruptStore);
    if (!store) return platform::Fail(store.Error());
    return std::unique_ptr<WebService>(
        new WebService(std::move(config), passphrase, std::move(store).Value()));
}

// Members are built in the header's order, so context_ must stay first there, and profiles_ and
// clubs_ ahead of rankings_ and friends_, which take them.
WebService::WebService(ServiceConfig config, std::string_view passphrase, std::unique_ptr<ProfileStore> store)
    : context_(std::move(config), passphrase, std::move(store)),
      versions_(context_),
      profiles_(context_),
      leagues_(context_),
      shop_(context_),
      clubs_(context_),
      rankings_(context_, clubs_),
      friends_(context_, profiles_, clubs_),
      inbox_(context_, context_.config().newsFolder) {
    versions_.Register(table_);
    profiles_.Register(table_);
    leagues_.Register(table_);
    shop_.Register(table_);
    clubs_.Register(table_);
    rankings_.Register(table_);
    friends_.Register(table_);
    inbox_.Register(table_);
}

Answer WebService::Handle(std::string_view service, const Fields& fields) {
    auto it = table_.find(service);
    if (it == table_.end()) return ErrorAnswer(404, "no such service");
    try {
        return it->second(fields);
    } catch (const std::exception& e) {
        engine::Log::Error("webservice: " + std::string(service) + " failed: " + e.what());
        return ErrorAnswer(500, "internal error");
    }
}

}  // namespace webservice
