/*
 * Pairs the names of a chunk's settings with its private members, which `Describe` can reach as a
 * member itself.
 */
#include "core/deprecated/Chunk.h"

#include "platform/content/Fields.h"

namespace NuGameplayDeprecated {

void Chunk::Describe(Fields<Chunk>& fields) {
    fields.Add("endPoint", &Chunk::m_endPoint)
        .Add("endPointForward", &Chunk::m_endPointForward)
        .Add("helperLinesOffset", &Chunk::m_helperLinesOffset)
        .Add("drawGizmos", &Chunk::m_drawGizmos);
}

} // namespace NuGameplayDeprecated
