#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng::bt {

// Which running branches a composite's conditionals may stop when their answer changes.
//   Self:          the composite's own later children (its conditions are re-checked while it runs)
//   LowerPriority: the branches after the composite under the same parent
//   Both:          either
enum class AbortType : int32_t { None = 0, Self = 1, LowerPriority = 2, Both = 3 };

inline bool AbortsSelf(AbortType t) { return t == AbortType::Self || t == AbortType::Both; }
inline bool AbortsLowerPriority(AbortType t) { return t == AbortType::LowerPriority || t == AbortType::Both; }
const char* AbortTypeName(AbortType type);
std::optional<AbortType> AbortTypeFromName(const std::string& name);

}  // namespace eng::bt
