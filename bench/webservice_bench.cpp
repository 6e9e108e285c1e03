// Profile saves against the local web service over HTTP on loopback: saves per second and the p50/p99
// latency with a number of concurrent clients, each saving its own profile back to back (a few fields and
// one card per save, as the game's 1-second pool does, on a profile holding 20 cards). Then where the time
// of one save goes: the cipher, the JSON, the store and the service itself, each timed on its own.
//
//   bench_webservice_bench [--clients 8,200] [--seconds 5] [--cards 20] [--no-phases] [--memory]
//                          [--workers N] [--drivers N]
// (--memory: the store in memory, to tell the disk's share from the rest; --workers: the service's
// request workers instead of its default; --drivers: the clients' connections are driven from N threads
// through epoll, 4 by default; 0: one thread per client with the HTTP library's client)
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Both the bench's cipher and the service's configuration take this value; if they differed,
// neither side could read the other's messages.
constexpr const char* kPass = "Kv3nPitch7Q";

// The defaults hold for whatever the command line leaves out. Each entry of clients is a separate
// run, in the order given, against the same service and store.
struct Options {
    std::vector<int> clients{8, 200};
    double seconds = 5.0;
    int cards = 20;
    bool phases = true;
    bool memory = false;
    // The service's request workers; 0: its default.
    int workers = 0;
    // Driver threads of the polled clients; 0: one thread per client.
    int drivers = 4;
};

// Turns a pair such as coins and 1500 into an object with the members key and value, keeping the
// order. Starting from Json::array() makes an empty input an empty list and not null.
Json FieldList(const std::vector<std::pair<std::string, std::string>>& fields) {
    Json list = Json::array();
    for (const auto& [k, v] : fields) list.push_back({{"key", k}, {"value", v}});
    return list;
}

// Only the card, its level and its amount vary; the remaining members are the same in each card
// sent.
Json Card(int idCard, int level, int amount) {
    return {{"id", -1},        {"idCard", idCard}, {"level", level}, {"amountCards", amount},
            {"amountUsed", 3}, {"amountGoals", 1}, {"owner", true},  {"appearTime", 1},
            {"shopAmount", 0}};
}

// What the game's first upload sends: the profile's fields and every owned card.
Json FirstUpload(int client, int cards) {
    // The guid differs per client (client 7 sends BENCH100007), so each client gets a profile of
    // its own. Numbers travel as strings, like every other field value.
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
        {"current_league", "-1"}};
    // Nine shop slots of four fields add 36 entries; with the 14 above and the 12 of the chest
    // slots below, a first upload carries 62 fields.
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
    // Levels cycle through 1 to 5 and amounts through 0 to 6: card 10 gets level 1 and amount 3.
    for (int c = 1; c <= cards; ++c) list.push_back(Card(c, 1 + c % 5, c % 7));
    // The id is 0 because the client has none yet; Start takes the real one from the answer to
    // this upload.
    return {{"idplayers", 0}, {"listFieldsValues", FieldList(fields)}, {"listSaveCards", list}};
}

// Varies the values with n so that successive saves differ: n = 8 sends coins 1508, gems 41, exp 8
// and card 9 with amount 8. Card ids cycle through 1 to 20, matching the default number of cards.
Json SavePool(int64_t id, int64_t n) {
    return {{"idplayers", id},
            {"listFieldsValues", FieldList({{"coins", std::to_string(1500 + n % 1000)},
                                            {"gems", std::to_string(40 + n % 7)},
                                            {"exp", std::to_string(n % 100)},
                                            {"level", "7"}})},
            {"listSaveCards", Json::array({Card(static_cast<int>(1 + n % 20), 2, static_cast<int>(n % 9))})}};
}

// Expects ascending order and picks the nearest actual sample without interpolating. With 5
// samples, p = 0.5 gives 0.5 * 4 + 0.5 = 2.5, cut to index 2, the middle one. An empty list gives
// 0.
double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    size_t i = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

// Start must succeed before anything else is called: it brings up the service and fills players,
// which the runs and Phases draw on. The same service and store then serve all the runs, so later
// runs meet the data left by earlier ones.
struct Bench {
    std::filesystem::path folder;
    std::unique_ptr<webservice::EmbeddedServer> server;
    // Run's client threads all encrypt through this one object at the same time, so Encrypt has to
    // stay usable concurrently.
    protocol::PayloadCipher cipher{kPass};
    // Indexed by client number. Its size is the maxClients given to Start, which is the upper
    // limit for the client count of a run.
    std::vector<int64_t> players;

    ~Bench() {
        // The server goes first so that the service has ended before its database folder is
        // deleted; left to member destruction, it would end only after this body. The error code
        // keeps a failed removal from throwing out of the destructor.
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    bool Start(int maxClients, int cards, bool memory, int workers) {
        // The process id keeps the folders of two benches running at once apart.
        folder = std::filesystem::temp_directory_path() / ("kickvale-wsbench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        webservice::ServiceConfig config;
        config.passphrase = kPass;
        config.databasePath = memory ? ":memory:" : (folder / "service.db").string();
        config.gameDataFile = std::string(KICKVALE_DATA_DIR) + "/gamedata/Info.json";
        // Zero or less leaves the configuration's own default in place.
        if (workers > 0) config.maxWorkers = workers;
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
            // The result is false when no answer came at all, so it has to be tested before status
            // is read.
            if (!res || res->status != 200) {
                std::fprintf(stderr, "first upload %d failed\n", i);
                return false;
            }
            // The answer is enciphered in two layers: the body deciphers to JSON, whose
            // response.message is itself an enciphered text holding the profile.
            auto answer = platform::ParseJson(cipher.Decrypt(res->body).Value()).Value();
            auto profile =
                platform::ParseJson(cipher.Decrypt(answer["response"]["message"].get<std::string>()).Value())
                    .Value();
            players.push_back(profile["idplayers"].get<int64_t>());
        }
        return true;
    }

    // One thread per client, each sending its next save only after the previous answer, so at most
    // `clients` saves are in flight at once. The threads wait on go until all have been created,
    // so they start together.
    void Run(int clients, double seconds) {
        // Each thread appends only to its own list, so no lock is needed; the lists are merged
        // after the join.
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
                // Sends small writes at once instead of holding them back to be combined, which
                // would add waiting time to the measured latency.
                client.set_tcp_nodelay(true);
                client.set_read_timeout(30);
                auto& mine = latencies[static_cast<size_t>(c)];
                mine.reserve(100000);
                while (!go.load()) std::this_thread::yield();
                // The deadline is checked only between saves: one that is in flight when it passes
                // is still finished and counted.
                for (int64_t n = 0; Clock::now() < end; ++n) {
                    // Built and enciphered before t0, so this work is not part of the latency,
                    // though it does take up time between a client's saves.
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
        // start and end are plain variables. The threads read end only after seeing go set, so
        // this store has to come after both assignments.
        go = true;
        for (auto& t : threads) t.join();
        // Measured after the join, so saves that finish past the deadline are divided by the time
        // they really took.
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        Report("threads", clients, latencies, elapsed, failures.load());
    }

    static void Report(const char* driver, int clients, std::vector<std::vector<double>>& latencies,
                       double elapsed, int64_t failures) {
        std::vector<double> all;
        // All samples are merged before ranking: the percentiles are those of all the saves, not
        // an average of per-client percentiles. The sort that follows is needed by Percentile and
        // by back() as the maximum.
        for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
        std::sort(all.begin(), all.end());
        std::printf(
            "%4d clients (%s): %7zu saves in %.1f s = %7.0f saves/s   p50 %6.2f ms   p99 %7.2f ms   max "
            "%7.2f "
            "ms   failures %lld\n",
            clients, driver, all.size(), elapsed, static_cast<double>(all.size()) / elapsed,
            Percentile(all, 0.50), Percentile(all, 0.99), all.empty() ? 0.0 : all.back(),
            static_cast<long long>(failures));
        std::fflush(stdout);
    }

    // A new keep-alive connection to the service.
    bool Dial(int& fd) const {
        // The socket stays in fd even when the connect fails, and closing it is left to the
        // caller.
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(server->port()));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }

    // The same saves from a few driver threads, each keeping its share of the connections busy through
    // epoll, so the figures are the service's and not the run-queue delay of 200 client threads.
    void RunPolled(int clients, double seconds, int drivers) {
        // Has at most one request outstanding. `in` gathers the answer across reads, `sent` is the
        // start of the current latency, and `next` counts the requests sent so far.
        struct Connection {
            int fd = -1;
            std::vector<std::string> requests;
            size_t next = 0;
            std::string in;
            Clock::time_point sent;
            std::vector<double>* latencies = nullptr;
        };
        std::vector<std::vector<double>> latencies(static_cast<size_t>(clients));
        // Sized once and never resized: epoll keeps pointers to these elements, and each element
        // points into latencies, so growing either vector would leave those pointers dangling.
        std::vector<Connection> connections(static_cast<size_t>(clients));
        for (int c = 0; c < clients; ++c) {
            Connection& k = connections[static_cast<size_t>(c)];
            k.latencies = &latencies[static_cast<size_t>(c)];
            k.latencies->reserve(100000);
            // A few different saves each, made up front, sent in turn.
            for (int64_t n = 0; n < 8; ++n) {
                // Percent-encoding is needed because a form body would read a raw + as a space and
                // an & as the start of another field.
                const std::string body =
                    "json=" + httplib::detail::encode_query_param(cipher.Encrypt(
                                  platform::DumpJson(SavePool(players[static_cast<size_t>(c)], n))));
                // No Connection header is sent, since HTTP/1.1 keeps connections open by default.
                // Content-Length counts the encoded body, not the cipher text.
                k.requests.push_back(
                    "POST /saveUserInfo.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                    "application/x-www-form-urlencoded\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body);
            }
            if (!Dial(k.fd)) {
                std::fprintf(stderr, "connection %d failed\n", c);
                return;
            }
        }
        std::atomic<int64_t> failures{0};
        const auto start = Clock::now();
        const auto end =
            start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        auto send = [](Connection& k) {
            // Goes round the prepared requests, so the ninth save repeats the first.
            const std::string& r = k.requests[k.next++ % k.requests.size()];
            k.sent = Clock::now();
            // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
            // SIGPIPE that would end the process. A partial write is reported as a failure too.
            return ::send(k.fd, r.data(), r.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(r.size());
        };
        // One whole answer in k.in: its status and its length.
        auto whole = [](const Connection& k, bool& ok) {
            // Returns 0 as long as the answer is incomplete, leaving ok untouched; the caller then
            // waits for more bytes.
            const size_t head = k.in.find("\r\n\r\n");
            if (head == std::string::npos) return size_t{0};
            const size_t at = k.in.find("Content-Length: ");
            if (at == std::string::npos || at > head) return size_t{0};
            // 16 is the length of the text "Content-Length: ". With the blank line found at 120
            // and a length of 300, the answer is complete at 120 + 4 + 300 = 424 bytes.
            const size_t length = std::strtoul(k.in.c_str() + at + 16, nullptr, 10);
            if (k.in.size() < head + 4 + length) return size_t{0};
            ok = k.in.compare(0, 12, "HTTP/1.1 200") == 0 && length > 0;
            return head + 4 + length;
        };
        std::vector<std::thread> threads;
        for (int d = 0; d < drivers; ++d) {
            threads.emplace_back([&, d] {
                const int ep = ::epoll_create1(0);
                int open = 0;
                // Deals the connections out in turn: of 4 drivers, number 1 takes 1, 5, 9 and so
                // on. No connection belongs to two threads, so only the failure count has to be
                // atomic.
                for (int c = d; c < clients; c += drivers) {
                    Connection& k = connections[static_cast<size_t>(c)];
                    epoll_event ev{};
                    ev.events = EPOLLIN;
                    ev.data.ptr = &k;
                    ::epoll_ctl(ep, EPOLL_CTL_ADD, k.fd, &ev);
                    // The first request of each connection goes out here; later ones follow an
                    // answer. open counts the connections still in play, and the loop below runs
                    // until it reaches 0.
                    if (send(k))
                        ++open;
                    else
                        ++failures;
                }
                std::vector<epoll_event> events(256);
                char buffer[65536];
                while (open > 0) {
                    // On a timeout n is 0 and on an error it is -1; either way the inner loop is
                    // skipped and the wait is repeated.
                    const int n = ::epoll_wait(ep, events.data(), static_cast<int>(events.size()), 100);
                    for (int i = 0; i < n; ++i) {
                        Connection& k = *static_cast<Connection*>(events[static_cast<size_t>(i)].data.ptr);
                        // The socket is blocking, but it was just reported readable, so this
                        // returns at once. Whatever does not fit the buffer is reported again by
                        // the next wait. Zero means the service closed the connection, and a
                        // negative value is an error.
                        const ssize_t got = ::recv(k.fd, buffer, sizeof buffer, 0);
                        if (got <= 0) {
                            ++failures;
                            ::epoll_ctl(ep, EPOLL_CTL_DEL, k.fd, nullptr);
                            --open;
                            continue;
                        }
                        k.in.append(buffer, static_cast<size_t>(got));
                        bool ok = false;
                        const size_t used = whole(k, ok);
                        if (used == 0) continue;
                        const auto now = Clock::now();
                        // Taken when the last byte of the answer is in, and before the next send
                        // overwrites `sent`.
                        k.latencies->push_back(
                            std::chrono::duration<double, std::milli>(now - k.sent).count());
                        if (!ok) ++failures;
                        // The service ends a connection after its keep-alive count: a new one, as a client
                        // would open.
                        const bool closing = k.in.find("Connection: close") < used;
                        k.in.erase(0, used);
                        // Reconnects only while there is time for another save; after the deadline
                        // the connection is simply retired below.
                        if (closing && now < end) {
                            ::epoll_ctl(ep, EPOLL_CTL_DEL, k.fd, nullptr);
                            ::close(k.fd);
                            k.in.clear();
                            // The new socket needs its own registration, while the pointer stays
                            // the same, so the Connection carries on with its latencies and its
                            // place in the requests.
                            epoll_event ev{};
                            ev.events = EPOLLIN;
                            ev.data.ptr = &k;
                            if (!Dial(k.fd) || ::epoll_ctl(ep, EPOLL_CTL_ADD, k.fd, &ev) != 0) {
                                ++failures;
                                --open;
                                continue;
                            }
                        }
                        // Past the deadline the first test holds and nothing more is sent. Answers
                        // still outstanding are waited for, so a run ends a little after its
                        // nominal time.
                        if (now >= end || !send(k)) {
                            ::epoll_ctl(ep, EPOLL_CTL_DEL, k.fd, nullptr);
                            --open;
                        }
                    }
                }
                ::close(ep);
            });
        }
        for (auto& t : threads) t.join();
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // The drivers only drop retired sockets from epoll; closing them waits until here, when no
        // thread uses them any more.
        for (Connection& k : connections) ::close(k.fd);
        Report("polled", clients, latencies, elapsed, failures.load());
    }

    // The store's files: the write-ahead log must stay small while the checkpoints keep up.
    void StoreFiles() const {
        // With an error code file_size does not throw, and a file that is absent shows as 0.0 MB,
        // as both do with the store in memory.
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
        // An untimed warm-up, so that first-call costs stay out of the mean.
        for (int i = 0; i < 20; ++i) fn();
        int64_t n = 0;
        auto t0 = Clock::now();
        auto t1 = t0;
        // The clock is read once per 20 calls, which spreads its cost thinly. At 40 us a call, a
        // batch takes 0.8 ms and about 625 batches fill the half second. At least one batch runs,
        // so n is never 0 in the division.
        while (t1 - t0 < std::chrono::milliseconds(500)) {
            for (int i = 0; i < 20; ++i) fn();
            n += 20;
            t1 = Clock::now();
        }
        return std::chrono::duration<double, std::micro>(t1 - t0).count() / static_cast<double>(n);
    }

    // One save taken apart, single-threaded: the same request as the clients send.
    void Phases() {
        // The same service object that answers over HTTP, called directly, so its cost can be seen
        // without the transport.
        webservice::WebService& service = server->service();
        const int64_t id = players.front();
        const std::string poolText = platform::DumpJson(SavePool(id, 1));
        const std::string poolCipher = cipher.Encrypt(poolText);
        // One real save supplies the inputs for the table: the pieces below work on an answer and
        // a profile of true size.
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
        // The first row contains the work of the second, so their difference is roughly the share
        // of HTTP. Indented rows time single pieces on their own. The functions hold references to
        // the locals above and must not outlive this call.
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
                 // Fresh for each call, so that parameters do not pile up over thousands of
                 // repeats.
                 httplib::Params params;
                 httplib::detail::parse_query_text(formBody, params);
             }},
            {"  decipher the pool", [&] { (void)cipher.Decrypt(poolCipher); }},
            {"  parse the pool JSON", [&] { (void)platform::ParseJson(poolText); }},
            {"  store: load the profile row and parse it", [&] { (void)service.store().LoadPlayer(id); }},
            {"  store: write the profile row (one transaction)",
             [&] {
                 // Declared before the transaction and therefore released after it, so the store
                 // stays locked until the transaction object is gone.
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
        // The timing happens here, row by row, at about half a second each for quick calls; the
        // eleven rows take around six seconds.
        for (const Row& r : rows) std::printf("  %-52s %8.1f us\n", r.what, Time(r.fn));
    }
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on, so the value is not read again as an option. A missing value gives an empty
        // string, which the numeric options turn into 0.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--clients") {
            o.clients.clear();
            std::string list = next();
            for (size_t p = 0; p < list.size();) {
                size_t comma = list.find(',', p);
                // Without a further comma, comma is npos and the oversized count makes substr stop
                // at the end of the text. For 8,200 the first pass takes 8 and moves p to 2, the
                // second takes 200 and ends the loop.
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
        } else if (a == "--drivers") {
            o.drivers = std::atoi(next().c_str());
        } else if (a == "--workers") {
            o.workers = std::atoi(next().c_str());
        } else {
            std::fprintf(stderr,
                         "usage: %s [--clients 8,200] [--seconds 5] [--cards 20] [--no-phases] [--memory] "
                         "[--workers N] [--drivers N]\n",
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
    // Profiles are made for the largest run: with 8,200 there are 200, and the run of 8 uses the
    // first 8 of them. On failure, Bench's destructor still removes the folder.
    if (!bench.Start(*std::max_element(options.clients.begin(), options.clients.end()), options.cards,
                     options.memory, options.workers))
        return 1;
    std::printf("profile saves on loopback, %d cards per profile, store %s, %u cores\n", options.cards,
                options.memory ? "in memory" : "in a file", std::thread::hardware_concurrency());
    for (int clients : options.clients) {
        if (options.drivers > 0)
            bench.RunPolled(clients, options.seconds, options.drivers);
        else
            bench.Run(clients, options.seconds);
        bench.StoreFiles();
    }
    // Comes after the load runs, so no client traffic disturbs the single-threaded timings.
    if (options.phases) bench.Phases();
    return 0;
}
