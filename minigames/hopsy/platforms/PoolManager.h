#pragma once
// The pools of platforms and coins of one attempt. They only grow: a request takes the first
// inactive instance of the kind, else a copy of its template, made inactive; the caller places
// and activates it.
#include <vector>

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "minigames/hopsy/platforms/ItemController.h"
#include "minigames/hopsy/platforms/PlatformController.h"
#include "minigames/hopsy/platforms/PlatformSelectionData.h"

namespace Tidewell {

class PoolManager : public eng::Behaviour {
    PAW_COMPONENT(PoolManager)
    static inline eng::Ref<PoolManager> Instance;

    eng::Ref<ItemController> coinControlPrefab;
    std::vector<PlatformSelectionData> listPlatformSelectionData;

    void VisitFields(eng::FieldVisitor& f) override;

    ItemController* GetCoinControl();
    // Null (with a warning) when the catalogue has no template of that shape and size.
    PlatformController* GetPlatformControl(PlatformType type, PlatformSize size);

    const std::vector<eng::Ref<ItemController>>& ListCoinControl() const { return listCoinControl; }
    const std::vector<eng::Ref<PlatformController>>& ListPlatformControl() const { return listPlatformControl; }

    static void ResetStatics() { Instance = nullptr; }
    static inline eng::StaticsRegistration s_statics{&PoolManager::ResetStatics};  // every new App calls it

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PlatformController* TemplateOf(PlatformType type, PlatformSize size) const;
    std::vector<eng::Ref<ItemController>> listCoinControl;
    std::vector<eng::Ref<PlatformController>> listPlatformControl;
};

}  // namespace Tidewell
