/*
 * Lists the fields read from a cosmetic's asset and sets the default reader.
 */
#include "gameplay/cosmetics/CosmeticData.h"

#include "platform/render/Texture.h"

namespace NuGameplay {

// Set at compile time, so a UseRecord call made during static initialisation is not overwritten.
std::shared_ptr<CosmeticData> (*CosmeticData::s_read)(std::string_view) = &Read<CosmeticData>;

void CosmeticData::Describe(Fields<CosmeticData>& fields) {
    fields.Add("clientID", &CosmeticData::clientID)
        .Add("localKey", &CosmeticData::localKey)
        .Add("model", &CosmeticData::model)
        .Add("displayImage", &CosmeticData::displayImage)
        .Add("buttonImage", &CosmeticData::buttonImage);
}

} // namespace NuGameplay
