#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

using namespace eng;

namespace registry_a {
class Gauge : public Behaviour {
    PAW_COMPONENT(Gauge)
};
}  // namespace registry_a

namespace registry_b {
class Gauge : public Behaviour {  // same class name in another game's namespace
    PAW_COMPONENT(Gauge)
};
class NamedGauge : public Behaviour {
    PAW_COMPONENT_AS(NamedGauge, "registry_b.Gauge")
};
}  // namespace registry_b

// Two games may each have a class of the same name; a scene names one type, so the registry must
// never let the second silently replace the first.
TEST(ComponentRegistryTest, ANameTakenByAnotherTypeIsRefusedAndTheFirstTypeStays) {
    ComponentRegistry::Register<registry_a::Gauge>();
    ComponentRegistry::Register<registry_a::Gauge>();  // the same type again: every App registers anew
    EXPECT_THROW(ComponentRegistry::Register<registry_b::Gauge>(), std::logic_error);
    auto made = ComponentRegistry::Create("Gauge");
    EXPECT_NE(dynamic_cast<registry_a::Gauge*>(made.get()), nullptr);
}

TEST(ComponentRegistryTest, AClassCanRegisterUnderAnExplicitName) {
    ComponentRegistry::Register<registry_b::NamedGauge>();
    auto made = ComponentRegistry::Create("registry_b.Gauge");
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->TypeName(), "registry_b.Gauge");
}
