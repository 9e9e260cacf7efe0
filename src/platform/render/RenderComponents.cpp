/*
 * Hands this folder's component types to ComponentTypes in a single call; a new type of component
 * here has to join that list to be registered with them.
 */
#include "platform/content/ComponentTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshScatter.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/render/effects/ParticleEmitter.h"
#include "platform/render/effects/SpriteRenderer.h"

void Graphics::RegisterComponents() {
    ComponentTypes::Register<Camera, MeshRenderer, MeshScatter, LineRenderer, ParticleEmitter, SpriteRenderer>();
}
