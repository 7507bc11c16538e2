/*
 * Forwards permission checks and requests to the current PlatformService, which queues each
 * request and calls back at the start of a later frame, never inside the call.
 */
#include "engine/platform/Permissions.h"

#include "engine/core/ServiceRegistry.h"
#include "engine/platform/PlatformService.h"

namespace eng {

bool Permissions::HasUserAuthorizedPermission(const std::string& permission) {
    return ServiceRegistry::Current().Get<PlatformService>().granted.count(permission) != 0;
}

void Permissions::RequestUserPermission(const std::string& permission, std::function<void(bool)> onResult) {
    ServiceRegistry::Current().Get<PlatformService>().RequestPermission(permission, std::move(onResult));
}

}  // namespace eng
