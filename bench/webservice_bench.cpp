// Profile saves per second against the local web service over HTTP on loopback, 8 concurrent clients,
// each saving its own profile (a few fields and one card per save, as the game's 1-second pool does).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/PayloadCipher.h"

namespace {

constexpr const char* kPass = "Kv3nPitch7Q";

struct Shared {
    ~Shared() {
        server.reset();
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
    std::unique_ptr<webservice::EmbeddedServer> server;
    std::unique_ptr<webservice::PayloadCipher> cipher;
    std::vector<int64_t> players;
    std::filesystem::path folder;
};

Shared& Setup() {
    static Shared shared;
    static std::once_flag once;
    std::call_once(once, [] {
        shared.folder =
            std::filesystem::temp_directory_path() / ("kickvale-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(shared.folder);
        webservice::ServiceConfig config;
        config.passphrase = kPass;
        config.databasePath = (shared.folder / "service.db").string();
        shared.server = std::move(webservice::EmbeddedServer::Start(config)).Value();
        shared.cipher = std::make_unique<webservice::PayloadCipher>(kPass);
        httplib::Client client("127.0.0.1", shared.server->port());
        for (int i = 0; i < 8; ++i) {
            platform::Json pool = {
                {"idplayers", 0},
                {"listFieldsValues", platform::Json::array({platform::Json{
                                         {"key", "guid"}, {"value", "BENCH" + std::to_string(i)}}})},
                {"listSaveCards", platform::Json::array()}};
            auto res =
                client.Post("/saveUserInfo.php",
                            httplib::Params{{"json", shared.cipher->Encrypt(platform::DumpJson(pool))}});
            auto answer = platform::ParseJson(shared.cipher->Decrypt(res->body).Value()).Value();
            auto profile =
                platform::ParseJson(
                    shared.cipher->Decrypt(answer["response"]["message"].get<std::string>()).Value())
                    .Value();
            shared.players.push_back(profile["idplayers"].get<int64_t>());
        }
    });
    return shared;
}

void BM_ProfileSaves(benchmark::State& state) {
    Shared& shared = Setup();
    const int64_t id = shared.players[static_cast<size_t>(state.thread_index()) % shared.players.size()];
    httplib::Client client("127.0.0.1", shared.server->port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    int64_t coins = 0;
    int64_t failures = 0;
    for (auto _ : state) {
        ++coins;
        platform::Json pool = {
            {"idplayers", id},
            {"listFieldsValues",
             platform::Json::array({platform::Json{{"key", "coins"}, {"value", std::to_string(coins)}},
                                    platform::Json{{"key", "cups"}, {"value", "120"}},
                                    platform::Json{{"key", "deck0_slot3"}, {"value", "8"}}})},
            {"listSaveCards", platform::Json::array({platform::Json{
                                  {"id", -1}, {"idCard", 5}, {"level", 2}, {"amountCards", coins % 10}}})}};
        auto res = client.Post("/saveUserInfo.php",
                               httplib::Params{{"json", shared.cipher->Encrypt(platform::DumpJson(pool))}});
        if (!res || res->status != 200) ++failures;
        benchmark::DoNotOptimize(res);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_ProfileSaves)->Threads(8)->UseRealTime()->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
