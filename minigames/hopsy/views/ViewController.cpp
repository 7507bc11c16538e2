#include "minigames/hopsy/views/ViewController.h"

#include <utility>

namespace Tidewell {

void ViewController::Show() {
    m_showing->End();  // what the last showing subscribed, if it was never hidden
    if (!m_showing->endsOnDisable) {
        m_showing->endsOnDisable = true;
        WhileEnabled(eng::EventConnection([showing = m_showing] {
            showing->endsOnDisable = false;
            showing->End();
        }));
    }
    OnShow();
}

void ViewController::WhileShown(eng::EventConnection connection) { m_showing->connections.push_back(std::move(connection)); }

void ViewController::Showing::End() {
    std::vector<eng::EventConnection> ending;
    ending.swap(connections);  // the list is empty before any connection ends
}

}  // namespace Tidewell
