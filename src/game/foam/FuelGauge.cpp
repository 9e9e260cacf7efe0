/*
 * Registers the gauge's animator handle as a named field.
 */
#include "game/foam/FuelGauge.h"

#include "platform/content/Fields.h"

void FuelGauge::Describe(Fields<FuelGauge>& fields) {
    fields.Add("animator", &FuelGauge::m_animator);
}
