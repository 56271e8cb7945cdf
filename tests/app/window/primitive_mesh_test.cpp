// The unit shapes the renderer draws: closed, inside the unit cube, every triangle facing the
// way its vertex normals point (so back-face culling keeps the outside), and the cylinder with
// shared vertices rather than three per triangle.
#include <gtest/gtest.h>

#include "platform/backends/render/primitive_mesh.h"
#include "platform/math/vector3.h"

namespace {

using Platform::MeshVertex;
using Platform::Primitive;
using Platform::PrimitiveGeometry;
using Platform::Vector3;

Vector3 PositionOf(const MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}
Vector3 NormalOf(const MeshVertex& v) {
    return {v.normal[0], v.normal[1], v.normal[2]};
}

TEST(PrimitiveMesh, EveryShapeIsIndexedWindsOutwardAndFitsTheUnitCube) {
    for (Primitive shape : {Primitive::Box, Primitive::Plane, Primitive::Cylinder}) {
        SCOPED_TRACE(static_cast<int>(shape));
        const PrimitiveGeometry g = Platform::BuildPrimitive(shape);
        ASSERT_FALSE(g.indices.empty());
        ASSERT_EQ(g.indices.size() % 3, 0u);
        for (const MeshVertex& v : g.vertices) {
            const Vector3 p = PositionOf(v);
            EXPECT_LE(std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)}), 0.5f + 1e-6f);
            EXPECT_NEAR(NormalOf(v).magnitude(), 1.0f, 1e-5f);
        }
        for (std::size_t i = 0; i < g.indices.size(); i += 3) {
            ASSERT_LT(g.indices[i], g.vertices.size());
            ASSERT_LT(g.indices[i + 1], g.vertices.size());
            ASSERT_LT(g.indices[i + 2], g.vertices.size());
            const MeshVertex& a = g.vertices[g.indices[i]];
            const MeshVertex& b = g.vertices[g.indices[i + 1]];
            const MeshVertex& c = g.vertices[g.indices[i + 2]];
            // Counter-clockwise around the normal, right-handed.
            const Vector3 face =
                Vector3::Cross(PositionOf(b) - PositionOf(a), PositionOf(c) - PositionOf(a));
            ASSERT_GT(face.magnitude(), 1e-6f) << "triangle " << i / 3 << " has no area";
            for (const MeshVertex* v : {&a, &b, &c})
                EXPECT_GT(Vector3::Dot(face, NormalOf(*v)), 0) << "triangle " << i / 3;
        }
    }
}

TEST(PrimitiveMesh, TheCylinderSharesItsVertices) {
    const PrimitiveGeometry g = Platform::BuildPrimitive(Primitive::Cylinder);
    const std::size_t segments = Platform::kCylinderSegments;
    // Side quads and two cap fans: four triangles per segment.
    EXPECT_EQ(g.indices.size(), segments * 4 * 3);
    // Two rim vertices for the side and two for the caps per segment, and the two centres.
    EXPECT_EQ(g.vertices.size(), segments * 4 + 2);
}

}  // namespace
