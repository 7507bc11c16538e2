#pragma once
// Requests per client address: a bucket of `burst` tokens refilled at `perSecond`; a request
// that finds the bucket empty is refused (429). The table of addresses is capped: when it is
// full, buckets that have refilled (clients gone quiet) are dropped first, and if none has, the
// table starts again, so a flood of new addresses costs memory only up to the cap.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace app::leaderboard {

class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    RateLimiter(double perSecond, double burst, size_t maxClients = 10'000);
    // Takes one token from the client's bucket; false when it is empty.
    bool Allow(const std::string& client, Clock::time_point now = Clock::now());
    size_t clients() const;

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };
    void Refill(Bucket& bucket, Clock::time_point now) const;
    void MakeRoom(Clock::time_point now);

    double m_perSecond;
    double m_burst;
    size_t m_maxClients;
    mutable std::mutex m_lock;
    std::unordered_map<std::string, Bucket> m_buckets;
};

}  // namespace app::leaderboard
