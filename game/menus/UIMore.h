#pragma once
// The main menu's panel of the maker's other apps: a fixed list of store links (the build's
// settings "moreApp.0" ... "moreApp.22" unless the scene lists its own). A click on an entry
// offers that app's store page through the main menu's download panel.
//   ClickMoreApp(index)   an entry: CurrentLink := its link; the download panel
//   ClosePanel            its close button: the panel away, the banner back at the menu's anchor
//   Share                 the invitation with this app's store link
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cat {

class UIMore : public eng::Behaviour {
    PAW_COMPONENT(UIMore)
    static constexpr int kLinkCount = 23;

    std::vector<std::string> moreApp;
    eng::Ref<eng::GameObject> Panel;  // none: this object

    void VisitFields(eng::FieldVisitor& f) override;
    static void RegisterActions();
    // The build's store links of the maker's other apps, in order.
    static std::vector<std::string> BuildLinks();

    void ClickMoreApp(int index);
    void ClosePanel();
    void Share();

protected:
    void Awake() override;
};

}  // namespace cat
