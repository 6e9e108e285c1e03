// Profile saves against the local web service over HTTP on loopback: saves per second and the p50/p99
// latency with a number of concurrent clients, each saving its own profile back to back (a few fields and
// one card per save, as the game's 1-second pool does, on a profile holding 20 cards). Then where the time
// of one save goes: the cipher, the JSON, the store and the service itself, each timed on its own.
//
//   bench_webservice_bench [--clients 8,200] [--seconds 5] [--cards 20] [--no-phases] [--memory]
// (--memory: the store in memory, to tell the disk's share from the rest)
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/Json.h"
#include "protocol/PayloadCipher.h"
#include "services/webservice/EmbeddedServer.h"
#include "services/webservice/WebService.h"

namespace {

using Clock = std::chrono::steady_clock;
using Json = platform::Json;

constexpr const char* kPass = "Kv3nPitch7Q";

struct Options {
    std::vector<int> clients{8, 200};
    double seconds = 5.0;
    int cards = 20;
    bool phases = true;
    bool memory = false;
};

Json FieldList(const std::vector<std::pair<std::string, std::string>>& fields) {
    Json list = Json::array();
    for (const auto& [k, v] : fields) list.push_back({{"key", k}, {"value", v}});
    return list;
}

Json Card(int idCard, int level, int amount) {
    return {{"id", -1},        {"idCard", idCard}, {"level", level}, {"amountCards", amount},
            {"amountUsed", 3}, {"amountGoals", 1}, {"owner", true},  {"appearTime", 1},
            {"shopAmount", 0}};
}

// What the game's first upload sends: the profile's fields and every owned card.
Json FirstUpload(int client, int cards) {
    std::vector<std::pair<std::string, std::string>> fields = {
        {"guid", "BENCH" + std::to_string(100000 + client)},
        {"locale", "ES"},
        {"nickname", "Bench player"},
        {"level", "7"},
        {"exp", "120"},
        {"coins", "1500"},
        {"gems", "40"},
        {"cups", "800"},
        {"stadium", "3"},
        {"tutorial_game", "0"},
        {"tutorial_menu", "0"},
        {"goalschesttime", "2026-01-01 10:00:00"},
        {"freechesttime", "2026-01-01 10:15:00"},
        {"current_league", "-1"},
        {"current_club", "-1"}};
    for (int slot = 0; slot < 9; ++slot) {
        const std::string p = "shop_card" + std::to_string(slot);
        fields.push_back({p + "_id", std::to_string(slot + 1)});
        fields.push_back({p + "_amount", "2"});
        fields.push_back({p + "_cost", "1"});
        fields.push_back({p + "_used", "0"});
    }
    for (int s = 0; s < 4; ++s) {
        const std::string p = "chest_slot" + std::to_string(s);
        fields.push_back({p + "_state", "0"});
        fields.push_back({p + "_type", "1"});
        fields.push_back({p + "_time", "2026-01-01 10:00:00"});
    }
    Json list = Json::array();
    for (int c = 1; c <= cards; ++c) list.push_back(Card(c, 1 + c % 5, c % 7));
    return {{"idplayers", 0}, {"listFieldsValues", FieldList(fields)}, {"listSaveCards", list}};
}

Json SavePool(int64_t id, int64_t n) {
    return {{"idplayers", id},
            {"listFieldsValues", FieldList({{"coins", std::to_string(1500 + n % 1000)},
                                            {"gems", std::to_string(40 + n % 7)},
                                            {"exp", std::to_string(n % 100)},
                                            {"level", "7"}})},
            {"listSaveCards", Json::array({Card(static_cast<int>(1 + n % 20), 2, static_cast<int>(n % 9))})}};
}

double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    size_t i = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

struct Bench {
    std::filesystem::path folder;
    std::unique_ptr<webservice::EmbeddedServer> server;
    protocol::PayloadCipher cipher{kPass};
    std::vector<int64_t> players;

    ~Bench() {
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    bool Start(int maxClients, int cards, bool memory) {
        folder = std::filesystem::temp_directory_path() / ("kickvale-wsbench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        webservice::ServiceConfig config;
        config.passphrase = kPass;
        config.databasePath = memory ? ":memory:" : (folder / "service.db").string();
        config.gameDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json";
        auto started = webservice::EmbeddedServer::Start(config);
        if (!started) {
            std::fprintf(stderr, "cannot start the service: %s\n", started.Error().c_str());
            return false;
        }
        server = std::move(started).Value();
        httplib::Client client("127.0.0.1", server->port());
        for (int i = 0; i < maxClients; ++i) {
            auto res = client.Post(
                "/saveUserInfo.php",
                httplib::Params{{"json", cipher.Encrypt(platform::DumpJson(FirstUpload(i, cards)))}});
            if (!res || res->status != 200) {
                std::fprintf(stderr, "first upload %d failed\n", i);
                return false;
            }
            auto answer = platform::ParseJson(cipher.Decrypt(res->body).Value()).Value();
            auto profile =
                platform::ParseJson(cipher.Decrypt(answer["response"]["message"].get<std::string>()).Value())
                    .Value();
            players.push_back(profile["idplayers"].get<int64_t>());
        }
        return true;
    }

    void Run(int clients, double seconds) {
        std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
        std::atomic<int64_t> failures{0};
        std::atomic<bool> go{false};
        const auto duration = std::chrono::duration<double>(seconds);
        Clock::time_point start, end;
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                const int64_t id = players[static_cast<size_t>(c)];
                httplib::Client client("127.0.0.1", server->port());
                client.set_keep_alive(true);
                client.set_tcp_nodelay(true);
                client.set_read_timeout(30);
                auto& mine = latencies[static_cast<size_t>(c)];
                mine.reserve(100000);
                while (!go.load()) std::this_thread::yield();
                for (int64_t n = 0; Clock::now() < end; ++n) {
                    const std::string body = cipher.Encrypt(platform::DumpJson(SavePool(id, n)));
                    auto t0 = Clock::now();
                    auto res = client.Post("/saveUserInfo.php", httplib::Params{{"json", body}});
                    auto t1 = Clock::now();
                    if (!res || res->status != 200 || res->body.empty()) ++failures;
                    mine.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                }
            });
        }
        start = Clock::now();
        end = start + std::chrono::duration_cast<Clock::duration>(duration);
        go = true;
        for (auto& t : threads) t.join();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        std::vector<double> all;
        for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        std::printf(
            "%4d clients: %7zu saves in %.1f s = %7.0f saves/s   p50 %6.2f ms   p99 %7.2f ms   max %7.2f ms"
            "   failures %lld\n",
            clients, all.size(), elapsed, static_cast<double>(all.size()) / elapsed, Percentile(all, 0.50),
            Percentile(all, 0.99), all.empty() ? 0.0 : all.back(), static_cast<long long>(failures.load()));
        std::fflush(stdout);
    }

    // The store's files: the write-ahead log must stay small while the checkpoints keep up.
    void StoreFiles() const {
        std::error_code ec;
        auto size = [&](const char* name) {
            auto s = std::filesystem::file_size(folder / name, ec);
            return ec ? 0.0 : static_cast<double>(s) / (1024.0 * 1024.0);
        };
        std::printf("      store: service.db %.1f MB, service.db-wal %.1f MB\n", size("service.db"),
                    size("service.db-wal"));
    }

    // Mean microseconds of one call of fn over about half a second.
    static double Time(const std::function<void()>& fn) {
        for (int i = 0; i < 20; ++i) fn();
        int64_t n = 0;
        auto t0 = Clock::now();
        auto t1 = t0;
        while (t1 - t0 < std::chrono::milliseconds(500)) {
            for (int i = 0; i < 20; ++i) fn();
            n += 20;
            t1 = Clock::now();
        }
        return std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(n);
    }

    // One save taken apart, single-threaded: the same request as the clients send.
    void Phases() {
        webservice::WebService& service = server->service();
        const int64_t id = players.front();
        const std::string poolText = platform::DumpJson(SavePool(id, 1));
        const std::string poolCipher = cipher.Encrypt(poolText);
        webservice::WebService::Answer answer = service.Handle("saveUserInfo.php", {{"json", poolCipher}});
        const std::string answerPlain = cipher.Decrypt(answer.body).Value();
        const Json answerJson = platform::ParseJson(answerPlain).Value();
        const std::string profileText =
            cipher.Decrypt(answerJson["response"]["message"].get<std::string>()).Value();
        const Json profile = platform::ParseJson(profileText).Value();
        const std::string formBody = "json=" + httplib::detail::encode_query_param(poolCipher);
        httplib::Client client("127.0.0.1", server->port());
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);

        std::printf(
            "\none save taken apart (pool %zu B enciphered, profile %zu B, answer %zu B enciphered):\n",
            poolCipher.size(), profileText.size(), answer.body.size());
        struct Row {
            const char* what;
            std::function<void()> fn;
        };
        const Row rows[] = {
            {"HTTP round trip on loopback (keep-alive)",
             [&] {
                 (void)client.Post("/saveUserInfo.php", httplib::Params{{"json", poolCipher}});
             }},
            {"WebService::Handle (no HTTP)",
             [&] {
                 (void)service.Handle("saveUserInfo.php", {{"json", poolCipher}});
             }},
            {"  form decode of the request body",
             [&] {
                 httplib::Params params;
                 httplib::detail::parse_query_text(formBody, params);
             }},
            {"  decipher the pool", [&] { (void)cipher.Decrypt(poolCipher); }},
            {"  parse the pool JSON", [&] { (void)platform::ParseJson(poolText); }},
            {"  store: load the profile row and parse it", [&] { (void)service.store().LoadPlayer(id); }},
            {"  store: write the profile row (one transaction)",
             [&] {
                 auto lock = service.store().Lock();
                 webservice::ProfileStore::Transaction tx(service.store());
                 (void)service.store().SavePlayer(id, profile);
                 (void)tx.Commit();
             }},
            {"  store: one card row id",
             [&] {
                 auto lock = service.store().Lock();
                 (void)service.store().CardRowId(id, 5);
             }},
            {"  dump the profile JSON", [&] { (void)platform::DumpJson(profile); }},
            {"  encipher the profile (message)", [&] { (void)cipher.Encrypt(profileText); }},
            {"  encipher the answer", [&] { (void)cipher.Encrypt(answerPlain); }},
        };
        for (const Row& r : rows) std::printf("  %-52s %8.1f us\n", r.what, Time(r.fn));
    }
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--clients") {
            o.clients.clear();
            std::string list = next();
            for (size_t p = 0; p < list.size();) {
                size_t comma = list.find(',', p);
                o.clients.push_back(std::atoi(list.substr(p, comma - p).c_str()));
                p = comma == std::string::npos ? list.size() : comma + 1;
            }
        } else if (a == "--seconds") {
            o.seconds = std::atof(next().c_str());
        } else if (a == "--cards") {
            o.cards = std::atoi(next().c_str());
        } else if (a == "--no-phases") {
            o.phases = false;
        } else if (a == "--memory") {
            o.memory = true;
        } else {
            std::fprintf(stderr,
                         "usage: %s [--clients 8,200] [--seconds 5] [--cards 20] [--no-phases] [--memory]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    Bench bench;
    if (!bench.Start(*std::max_element(options.clients.begin(), options.clients.end()), options.cards,
                     options.memory))
        return 1;
    std::printf("profile saves on loopback, %d cards per profile, store %s, %u cores\n", options.cards,
                options.memory ? "in memory" : "in a file", std::thread::hardware_concurrency());
    for (int clients : options.clients) {
        bench.Run(clients, options.seconds);
        bench.StoreFiles();
    }
    if (options.phases) bench.Phases();
    return 0;
}
