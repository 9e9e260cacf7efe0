/*
 * Ties the fields of a material to the names that describe them.
 */
#include "platform/render/Material.h"

#include "platform/content/Fields.h"

void Material::Describe(Fields<Material>& fields) {
    // The names stand in the order of Kind's enumerators, LIT, FOAM, WATER, SKY, so a new kind
    // goes at the same place in both.
    fields.Enum("kind", &Material::kind, {"Lit", "Foam", "Water", "Sky"})
        .Add("color", &Material::color)
        .Add("secondColor", &Material::secondColor)
        .Add("gloss", &Material::gloss)
        .Add("glow", &Material::glow)
        .Add("tileSize", &Material::tileSize)
        .Add("tileShade", &Material::tileShade)
        .Add("picture", &Material::picture)
        .Add("toSun", &Material::toSun)
        .Add("sunLight", &Material::sunLight)
        .Add("skyLight", &Material::skyLight)
        .Add("groundLight", &Material::groundLight)
        .Add("hazeStart", &Material::hazeStart)
        .Add("hazeEnd", &Material::hazeEnd);
}
