/*
 * Binds the fields `color` and `blocks` to the members behind them.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/Fields.h"

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_color).Add("blocks", &Graphic::m_blocks);
}
