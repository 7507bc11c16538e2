#pragma once
// Process-wide statics of game classes are reset for every new App, so that each test starts
// from the values a fresh process would have. A class with statics keeps them as static inline
// members and registers its ResetStatics once:
//     static inline eng::StaticsRegistration reg_{&MyClass::ResetStatics};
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
