/*
 * Builds meshes from JSON descriptions through Mesh::Get and checks their geometry, their sharing
 * and the errors for bad input. MeshOf parses a description and Volume measures the result.
 * Descriptions that name a model are first written as assets by the test itself.
 */
#include "platform/render/mesh/Mesh.h"

#include "platform/math/Math.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

namespace {

using MeshTest = EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The text is JSON, so a shape or model given by name needs its own quotes inside the literal.
const Mesh& MeshOf(const char* description) {
    return Mesh::Get(Json::Parse(description));
}

/// Right only when the surface is closed and every triangle faces outward.
float Volume(const Geometry& geometry) {
    float volume = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        // The shift makes gaps show. Over a closed surface its effect cancels out, but a face in a
        // plane through the origin would otherwise add nothing, and its absence would go
        // unnoticed.
        const auto corner = [&](size_t n) {
            return geometry.vertices[geometry.indices[i + n]].position + Vector3{3, 2, 1};
        };
        // The signed volume of the tetrahedron between the origin and the triangle; a triangle
        // facing the wrong way is subtracted.
        volume += Vector3::Dot(corner(0), Vector3::Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, ShapesAreClosedFaceOutwardAndHaveTheirVolume) {
    const float pi = Math::PI;
    // The rounded box is a unit sphere, and the four-sided lathe a prism with base area 2. The
    // extruded U has area 3 * 2 - 1 = 5 and depth 2. The last wedge has volume 0.5, mirrored in
    // two axes to 4 copies and repeated 3 times: 6.
    const std::pair<const char*, float> cases[] = {
        {R"({"shape": "box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "box", "size": 2, "radius": 1, "detail": 64})", pi * 4 / 3},
        {R"({"shape": "sphere", "size": [2, 4, 2], "detail": 48})", pi * 8 / 3},
        {R"({"shape": "capsule", "size": [2, 4, 2], "detail": 48})", pi * 10 / 3},
        {R"({"shape": "cylinder", "size": [2, 3, 4], "detail": 48})", pi * 6},
        {R"({"shape": "cone", "size": [2, 3, 2], "detail": 48})", pi},
        {R"({"shape": "torus", "size": [6, 2, 6], "detail": 64})", pi * pi * 4},
        {R"({"shape": "wedge", "size": [1, 2, 3]})", 3},
        {R"({"shape": "lathe", "profile": [[0, 0], [1, 0], [1, 1], [0, 1]], "detail": 4, "flat": true})", 2},
        {R"({"shape": "extrude", "size": 2, "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]]})",
         10},
        {R"({"shape": "wedge", "position": [2, 0, 0], "rotation": [10, 20, 30], "mirror": "xz", "repeat": 3, "step": [0, 2, 0]})",
         6},
    };
    for (const auto& [description, volume] : cases)
        EXPECT_NEAR(Volume(MeshOf(description).Fine()), volume, volume * 0.02f) << description;
}

TEST_F(MeshTest, EqualDescriptionsShareAMeshWhoseCoarseFormIsLighter) {
    WriteAsset("Models/Ball.json", R"("sphere")");
    const Mesh& ball = MeshOf(R"("Models/Ball")");
    // Compares addresses: names that differ only in case must lead to the same mesh object.
    EXPECT_EQ(&ball, &MeshOf(R"("models/ball")"));
    EXPECT_LT(ball.Coarse().indices.size() * 2, ball.Fine().indices.size());
}

TEST_F(MeshTest, AWrongDescriptionIsReportedByName) {
    // The model lists itself as a part, so loading has to notice the cycle instead of recursing
    // without end.
    WriteAsset("Models/Loop.json", R"(["Models/Loop"])");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shape": "blob"})", "blob"},
        {R"({"shape": "box", "colour": "#FFFFFF"})", "colour"},
        {R"({"shape": "box", "size": [1]})", "three"},
        {R"("Models/Missing")", "Models/Missing"},
        {R"("Models/Loop")", "holds itself"},
    };
    for (const auto& item : cases)
        EXPECT_THAT([&] { MeshOf(item.first); }, ThrowsMessage<AssetError>(HasSubstr(item.second)));
}

} // namespace
