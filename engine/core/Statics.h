#pragma once
// Process-wide statics of engine and game classes are reset by every new App, so that each test
// and each run starts from the values a fresh process would have. A class with statics keeps
// them as static inline members and registers its ResetStatics in its header, one way
// everywhere, right after declaring it:
//     static void ResetStatics();
//     static inline eng::StaticsRegistration s_statics{&MyClass::ResetStatics};
// Every program that includes the class's header registers it, so no set-up call can be missed.
#include <functional>

namespace eng {

class Statics {
public:
    static void Register(void (*reset)());
    static void ResetAll();
};

struct StaticsRegistration {
    explicit StaticsRegistration(void (*reset)()) { Statics::Register(reset); }
};

}  // namespace eng
