#include "app/Components.h"

#include "app/Bootstrap.h"
#include "platform/Engine.h"
#include "platform/content/ComponentTypes.h"

// Each is defined in its module's `<Module>Components.cpp`.
void RegisterCoreComponents();
void RegisterSettingsComponents();
void RegisterServerComponents();
void RegisterScreenComponents();

void RegisterAllComponents() {
    Engine::RegisterComponents();
    RegisterCoreComponents();
    RegisterSettingsComponents();
    RegisterServerComponents();
    RegisterScreenComponents();

    ComponentTypes::Register<NuCore::Bootstrap>();
}
