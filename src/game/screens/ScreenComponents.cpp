#include "game/hud/UITextLookup.h"
#include "platform/content/ComponentTypes.h"

void RegisterScreenComponents() {
    ComponentTypes::Register<UITextLookup>();
}
