// Building the provider: an inactive copy of the template, handlers switched off by kind of run,
// then the copy woken and kept across scene loads.
#include "korvan/services/service_provider.h"

#include <algorithm>
#include <vector>

#include "korvan/services/handler.h"
#include "platform/app/application.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/resources/instantiate.h"
#include "platform/resources/resources.h"

namespace Korvan::Services {
namespace {

bool RunsHere(ExecutionType type, bool editor) {
    switch (type) {
        case ExecutionType::EditorOnly:
            return editor;
        case ExecutionType::RuntimeOnly:
            return !editor;
        case ExecutionType::Both:
            return true;
    }
    return true;
}

}  // namespace

ServiceProvider* ServiceProvider::Instance() {
    if (instance) return instance.get();
    return Create();
}

ServiceProvider* ServiceProvider::Create() {
    const Platform::Template* tpl = Platform::Resources::Load(kServiceProviderResource);
    if (!tpl) {
        Platform::Log::Error(
            "Please create a service provider prefab under Resources folder "
            "Resources/ServiceProvider.prefab");
        return nullptr;
    }
    // Built inactive: no script of the copy wakes before its handlers are sorted out.
    Platform::InstantiateOptions options;
    options.active = false;
    Platform::GameObject* copy = Platform::Instantiate(*tpl, options);
    if (!copy) return nullptr;
    auto* provider = copy->GetScript<ServiceProvider>();
    if (!provider) {
        Platform::Log::Error("The \"{0}\" template has no ServiceProvider script on its root",
                             kServiceProviderResource);
        Platform::Object::Destroy(copy);
        return nullptr;
    }
    instance = provider;

    const bool editor = Platform::Application::IsDevelopment();
    std::vector<Handler*> handlers;
    copy->GetScriptsInChildren<Handler>(true, handlers);
    std::vector<Platform::GameObject*> switchedOff;
    for (Handler* handler : handlers) {
        if (RunsHere(handler->executionType, editor)) continue;
        Platform::GameObject* go = handler->gameObject();
        // Two handlers on one object mark it once.
        if (std::find(switchedOff.begin(), switchedOff.end(), go) != switchedOff.end()) continue;
        switchedOff.push_back(go);
        go->SetName(go->name() + " DISABLED");
        go->SetActive(false);
    }

    copy->SetActive(true);
    Platform::DontDestroyOnLoad(copy);
    return instance.get();
}

}  // namespace Korvan::Services
