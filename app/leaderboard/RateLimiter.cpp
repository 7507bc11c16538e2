#include "app/leaderboard/RateLimiter.h"

#include <algorithm>

namespace app::leaderboard {

RateLimiter::RateLimiter(double perSecond, double burst, size_t maxClients)
    : m_perSecond(perSecond), m_burst(std::max(1.0, burst)), m_maxClients(std::max<size_t>(1, maxClients)) {}

void RateLimiter::Refill(Bucket& bucket, Clock::time_point now) const {
    double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    if (seconds > 0) bucket.tokens = std::min(m_burst, bucket.tokens + seconds * m_perSecond);
    bucket.updated = std::max(bucket.updated, now);
}

void RateLimiter::MakeRoom(Clock::time_point now) {
    for (auto it = m_buckets.begin(); it != m_buckets.end();) {
        Refill(it->second, now);
        it = it->second.tokens >= m_burst ? m_buckets.erase(it) : std::next(it);
    }
    if (m_buckets.size() >= m_maxClients) m_buckets.clear();
}

bool RateLimiter::Allow(const std::string& client, Clock::time_point now) {
    std::lock_guard lock(m_lock);
    auto it = m_buckets.find(client);
    if (it == m_buckets.end()) {
        if (m_buckets.size() >= m_maxClients) MakeRoom(now);
        it = m_buckets.emplace(client, Bucket{m_burst, now}).first;
    }
    Bucket& bucket = it->second;
    Refill(bucket, now);
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

size_t RateLimiter::clients() const {
    std::lock_guard lock(m_lock);
    return m_buckets.size();
}

}  // namespace app::leaderboard
