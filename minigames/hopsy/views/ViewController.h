#pragma once
// A panel of the mini-game or one of its sub-views. Whoever shows it activates its object and
// calls Show(), which runs the panel's OnShow; the panel is hidden when its object is
// deactivated again. What a panel subscribes to while it shows it hands to WhileShown: those
// subscriptions end when the panel is hidden (deactivated, disabled or destroyed), and when it
// is shown again without a hide in between, so a second showing never subscribes twice.
#include <memory>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/scene/Component.h"

namespace Tidewell {

class ViewController : public eng::Behaviour {
public:
    void Show();

protected:
    virtual void OnShow() {}
    // Keeps a subscription made in OnShow until the panel is hidden.
    void WhileShown(eng::EventConnection connection);

private:
    // Shared with the hook that ends the showing on disable, which the behaviour may run after
    // this part of the object has gone.
    struct Showing {
        std::vector<eng::EventConnection> connections;
        bool endsOnDisable = false;  // the hook is armed for this enabled stretch
        void End();
    };
    std::shared_ptr<Showing> m_showing = std::make_shared<Showing>();
};

}  // namespace Tidewell
