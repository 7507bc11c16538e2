// The leaderboard service's writes under fifty clients, beside a plain SQLite upsert of the same
// row with the same durability (WAL, synchronous=FULL) in the same run, and its requests per
// second. Counters: p50/p99 in microseconds, the server's p99 over the upsert's, requests/s.
//
// PAWVELLA_BENCH_SMOKE=1 keeps every run to a handful of requests, to prove the program works.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "tests/app/leaderboard/BoardTestServer.h"

namespace {

using app::leaderboard::test::BoardTestServer;
using app::leaderboard::test::kReadCode;
using app::leaderboard::test::TempFolder;
using Clock = std::chrono::steady_clock;

const bool kSmoke = std::getenv("PAWVELLA_BENCH_SMOKE") != nullptr;
constexpr int kClients = 50;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

// The floor: one connection upserting one row, each in its own committed transaction.
class PlainUpsert {
public:
    explicit PlainUpsert(const std::string& path) {
        sqlite3_open(path.c_str(), &m_db);
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                           "CREATE TABLE entries(name TEXT PRIMARY KEY, level INTEGER NOT NULL, reached INTEGER NOT NULL)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db,
                           "INSERT INTO entries(name, level, reached) VALUES('Ann Lee', ?1, ?1) "
                           "ON CONFLICT(name) DO UPDATE SET level = excluded.level, reached = excluded.reached "
                           "WHERE excluded.level > level",
                           -1, &m_upsert, nullptr);
    }
    ~PlainUpsert() {
        sqlite3_finalize(m_upsert);
        sqlite3_close(m_db);
    }
    void Run(int count, std::vector<double>& latencies) {
        for (int i = 0; i < count; ++i) {
            auto start = Clock::now();
            sqlite3_bind_int(m_upsert, 1, ++m_level);
            sqlite3_step(m_upsert);
            sqlite3_reset(m_upsert);
            latencies.push_back(Micros(Clock::now() - start));
        }
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    int m_level = 0;
};

// Fifty clients, each on its own kept-alive connection, each asking perClient paths in turn;
// the latencies of the answered requests and, in seconds, how long the whole fan-out took.
std::vector<double> FiftyClients(BoardTestServer& board, int perClient,
                                 const std::function<std::string(int client, int request)>& pathFor, double& seconds) {
    std::vector<std::vector<double>> perThread(kClients);
    std::vector<std::thread> clients;
    auto start = Clock::now();
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", board.server->port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            for (int i = 0; i < perClient; ++i) {
                auto sent = Clock::now();
                auto reply = client.Get(pathFor(c, i).c_str());
                if (reply && reply->status == 200) perThread[c].push_back(Micros(Clock::now() - sent));
            }
        });
    }
    for (auto& t : clients) t.join();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (auto& v : perThread) all.insert(all.end(), v.begin(), v.end());
    return all;
}

// Each client raises its own name's level.
std::vector<double> ServerWrites(BoardTestServer& board, int perClient, int firstLevel, double& seconds) {
    return FiftyClients(board, perClient, [&](int c, int i) {
        std::string name = "Client";
        name += static_cast<char>('a' + c / 26);
        name += static_cast<char>('a' + c % 26);
        return board.AddPath(name, std::to_string(firstLevel + i));
    }, seconds);
}

// The two take turns, a slice each, so that both meet the same disk and the same neighbours.
void BM_ServerWriteUnderFiftyClientsBesidePlainUpsert(benchmark::State& state) {
    const int rounds = kSmoke ? 1 : 10, perClient = kSmoke ? 2 : 20, upsertsPerRound = kSmoke ? 10 : 250;
    std::vector<double> server, upsert;
    double seconds = 0;
    uint64_t commits = 0;
    for (auto _ : state) {
        TempFolder folder;
        PlainUpsert plain((folder.path / "plain.db").string());
        BoardTestServer board;
        for (int round = 0; round < rounds; ++round) {
            plain.Run(upsertsPerRound, upsert);
            double slice = 0;
            std::vector<double> writes = ServerWrites(board, perClient, 1 + round * perClient, slice);
            server.insert(server.end(), writes.begin(), writes.end());
            seconds += slice;
        }
        commits = board.server->commits();
    }
    const double serverP99 = Percentile(server, 0.99), upsertP99 = Percentile(upsert, 0.99);
    state.counters["server_p50_us"] = Percentile(server, 0.5);
    state.counters["server_p99_us"] = serverP99;
    state.counters["upsert_p50_us"] = Percentile(upsert, 0.5);
    state.counters["upsert_p99_us"] = upsertP99;
    state.counters["p99_ratio"] = upsertP99 > 0 ? serverP99 / upsertP99 : 0;
    state.counters["writes_per_s"] = seconds > 0 ? static_cast<double>(server.size()) / seconds : 0;
    state.counters["writes_per_commit"] = commits ? static_cast<double>(server.size()) / static_cast<double>(commits) : 0;
}
BENCHMARK(BM_ServerWriteUnderFiftyClientsBesidePlainUpsert)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Downloads of a board of 1,000 entries (the reply's row cap) by fifty clients.
void BM_ServerReadsUnderFiftyClients(benchmark::State& state) {
    const int perClient = kSmoke ? 2 : 100;
    BoardTestServer board;
    for (int i = 0; i < (kSmoke ? 10 : 1000); ++i) {
        std::string name = "Player";
        for (int n = i; n > 0 || name.size() == 6; n /= 26) name += static_cast<char>('a' + n % 26);
        board.Get(board.AddPath(name, std::to_string(i)));
    }
    std::vector<double> latencies;
    double seconds = 0;
    for (auto _ : state) {
        latencies = FiftyClients(board, perClient, [](int, int) { return BoardTestServer::ReadPath(kReadCode); }, seconds);
    }
    state.counters["read_p50_us"] = Percentile(latencies, 0.5);
    state.counters["read_p99_us"] = Percentile(latencies, 0.99);
    state.counters["reads_per_s"] = seconds > 0 ? static_cast<double>(latencies.size()) / seconds : 0;
}
BENCHMARK(BM_ServerReadsUnderFiftyClients)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
