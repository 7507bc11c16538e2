#pragma once
// A subscription that ends itself: Event::Connect hands one back, and the handler stays
// subscribed while the connection lives. Keep it as a member of whatever owns the handler (a
// component, a panel) and the subscription ends with its owner; assigning a new connection or
// calling Disconnect ends it sooner. An event that goes first leaves the connection harmless.
// A behaviour that subscribes in OnEnable hands it to WhileEnabled, which ends it on disable.
// Event::ConnectOnce hands one back for a continuation that runs at most once.
#include <functional>
#include <utility>

namespace eng {

class [[nodiscard]] EventConnection {
public:
    EventConnection() = default;
    explicit EventConnection(std::function<void()> disconnect) : m_disconnect(std::move(disconnect)) {}
    EventConnection(EventConnection&& other) noexcept : m_disconnect(std::exchange(other.m_disconnect, nullptr)) {}
    EventConnection& operator=(EventConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            m_disconnect = std::exchange(other.m_disconnect, nullptr);
        }
        return *this;
    }
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection() { Disconnect(); }

    // Ends the subscription now; later calls do nothing.
    void Disconnect() {
        if (auto disconnect = std::exchange(m_disconnect, nullptr)) disconnect();
    }
    bool Connected() const { return static_cast<bool>(m_disconnect); }

private:
    std::function<void()> m_disconnect;
};

}  // namespace eng
