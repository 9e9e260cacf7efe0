/*
 * Makes the interface components known to the content system and hooks canvas drawing into the
 * overlay.
 */
#include "platform/content/ComponentTypes.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Canvases.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Layout.h"

void Canvases::RegisterComponents() {
    ComponentTypes::Register<Button, Canvas, Group, Image, Layout, Text, Toggle, UIRect, WorldText>();
    // Removing it first keeps a repeated call from adding Draw a second time.
    Graphics::OverlayWanted().Remove(&Draw);
    Graphics::OverlayWanted().Add(&Draw);
}
