/*
 * Binds four field names to the struct's members; a new setting needs its own line here to be
 * described.
 */
#include "platform/render/RenderPipeline.h"

#include "platform/content/Fields.h"

void RenderPipeline::Describe(Fields<RenderPipeline>& fields) {
    fields.Add("samples", &RenderPipeline::samples)
        .Add("shadowMapSize", &RenderPipeline::shadowMapSize)
        .Add("shadowRange", &RenderPipeline::shadowRange)
        .Add("foamBubbles", &RenderPipeline::foamBubbles);
}
