#include "engine/core/ServiceRegistry.h"

#include "engine/core/Log.h"

namespace eng {

void ServiceRegistry::Add(std::type_index type, std::unique_ptr<AppService> service) {
    m_found.clear();  // a type added again now answers with its new service
    m_index[type] = m_services.size();
    m_services.push_back(std::move(service));
}

void ServiceRegistry::Clear() {
    m_found.clear();
    m_services.clear();
    m_index.clear();
    m_found.clear();  // a service looked up while the others were going
}

ServiceRegistry*& ServiceRegistry::CurrentSlot() {
    static ServiceRegistry* current = nullptr;
    return current;
}

ServiceRegistry& ServiceRegistry::Current() {
    ServiceRegistry* registry = CurrentSlot();
    if (!registry) Log::Fatal("no App is running");
    return *registry;
}

}  // namespace eng
