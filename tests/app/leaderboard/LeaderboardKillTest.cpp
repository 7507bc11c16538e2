// The service killed with SIGKILL while clients write: every write it answered with success is
// on the board when it comes back.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "app/leaderboard/BoardStore.h"
#include "tests/app/leaderboard/BoardTestServer.h"

namespace app::leaderboard::test {
namespace {

// A number spelled in letters, since digits are no name characters.
std::string Letters(int n) {
    std::string out;
    do {
        out += static_cast<char>('a' + n % 26);
        n /= 26;
    } while (n > 0);
    return out;
}

// The program on a free port; its first line on standard output names the port.
class BoardProcess {
public:
    BoardProcess(const std::string& codes, const std::string& database) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execl(PAWVELLA_LEADERBOARD, PAWVELLA_LEADERBOARD, "--codes", codes.c_str(), "--db", database.c_str(),
                  "--port", "0", "--rate", "1000000", "--burst", "1000000", "--quiet", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        auto colon = line.rfind(':');
        if (colon == std::string::npos) throw std::runtime_error("the server did not start: " + line);
        port = std::stoi(line.substr(colon + 1));
    }
    void Kill() {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    pid_t pid = -1;
    int port = 0;
};

TEST(LeaderboardServerKill, NothingAcknowledgedIsLostOverAHundredKills) {
    TempFolder folder;
    const std::string codes = (folder.path / "codes").string();
    const std::string database = (folder.path / "board.db").string();
    std::ofstream(codes) << "write=" << kWriteCode << "\nread=" << kReadCode << "\n";

    constexpr int kKills = 100, kWriters = 4;
    std::mt19937 random(23);
    std::mutex lock;
    std::vector<std::pair<std::string, int>> acknowledged;
    int sent = 0;
    for (int round = 0; round < kKills; ++round) {
        BoardProcess process(codes, database);
        std::atomic<bool> killed{false};
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([&, w] {
                httplib::Client client("127.0.0.1", process.port);
                client.set_read_timeout(2, 0);
                for (int i = 0; !killed; ++i) {
                    std::string name = "Kill" + Letters(round) + "x" + Letters(w) + "x" + Letters(i);
                    int level = 1 + (round + i) % 500;
                    auto reply = client.Get(("/lb/" + kWriteCode + "/add-pipe/" + name + "/" + std::to_string(level)).c_str());
                    std::lock_guard guard(lock);
                    ++sent;
                    if (reply && reply->status == 200) acknowledged.emplace_back(name, level);
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 40)(random)));
        process.Kill();
        killed = true;
        for (auto& t : writers) t.join();
    }

    BoardStore store(database, 1'000'000);
    auto entries = store.Top(1'000'000);
    ASSERT_TRUE(entries);
    std::map<std::string, int> onBoard;
    for (const BoardEntry& e : *entries) onBoard[e.name] = e.level;
    ASSERT_GT(acknowledged.size(), static_cast<size_t>(kKills)) << "the writers got through between kills";
    size_t lost = 0;
    for (const auto& [name, level] : acknowledged) {
        auto it = onBoard.find(name);
        if (it == onBoard.end() || it->second < level) ++lost;
    }
    RecordProperty("acknowledged", static_cast<int>(acknowledged.size()));
    RecordProperty("sent", sent);
    EXPECT_EQ(lost, 0u) << "of " << acknowledged.size() << " acknowledged writes (" << sent << " sent)";
}

}  // namespace
}  // namespace app::leaderboard::test
