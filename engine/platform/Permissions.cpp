#include "engine/platform/Permissions.h"

#include "engine/core/App.h"
#include "engine/platform/PlatformService.h"

namespace eng {

bool Permissions::HasUserAuthorizedPermission(const std::string& permission) {
    return App::Current().Service<PlatformService>().granted.count(permission) != 0;
}

void Permissions::RequestUserPermission(const std::string& permission, std::function<void(bool)> onResult) {
    App::Current().Service<PlatformService>().RequestPermission(permission, std::move(onResult));
}

}  // namespace eng
