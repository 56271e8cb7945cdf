// Indexed, instanced drawing of the shapes.
#include "platform/backends/render/mesh_pass.h"

#include <cstddef>
#include <cstring>

#include "platform/backends/render/screen_size.h"
#include "platform/camera/frustum.h"
#include "platform/graphics/light.h"
#include "platform/graphics/render_settings.h"

namespace Platform {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in float aEmissive;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out float vEmissive;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    // Normals through the inverse transpose, so flattened boxes keep upright sides.
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor;
    vEmissive = aEmissive;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

const char* kFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in float vEmissive;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    // Brighter towards the sky, darker towards the ground.
    float sky = 0.75 + 0.25 * n.y;
    vec3 lit = vColor.rgb * (uAmbient * sky + uLightColor * diffuse);
    fragColor = vec4(mix(lit, vColor.rgb, vEmissive), vColor.a);
}
)";

int ShapeIndex(Primitive p) {
    return static_cast<int>(p);
}

}  // namespace

MeshPass::~MeshPass() {
    if (instanceBuffer_ != 0) glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::Init() {
    if (!program_.Build("mesh", kVertex, kFragment)) return false;
    viewProjection_ = program_.Uniform("uViewProjection");
    lightDirection_ = program_.Uniform("uLightDirection");
    lightColor_ = program_.Uniform("uLightColor");
    ambient_ = program_.Uniform("uAmbient");

    glGenBuffers(1, &instanceBuffer_);
    const Primitive shapes[kShapes] = {Primitive::Box, Primitive::Plane, Primitive::Cylinder};
    for (Primitive shape : shapes) {
        PrimitiveMesh& mesh = meshes_[ShapeIndex(shape)];
        mesh.Upload(shape);
        glBindVertexArray(mesh.vertexArray());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // The model matrix takes four locations, a column each.
        constexpr std::size_t column = sizeof(float) * 4;
        const std::size_t model = offsetof(Instance, model);
        Gl::FloatAttributes(sizeof(Instance),
                            {{2, 4, model},
                             {3, 4, model + column},
                             {4, 4, model + 2 * column},
                             {5, 4, model + 3 * column},
                             {6, 4, offsetof(Instance, color)},
                             {7, 1, offsetof(Instance, emissive)}},
                            1);
    }
    glBindVertexArray(0);
    return true;
}

void MeshPass::Draw(const Matrix4x4& worldToProjection, int viewportHeight) {
    drawn_ = 0;
    if (!program_.valid()) return;
    GeometryUtility::CalculateFrustumPlanes(worldToProjection, frustum_);
    for (auto& list : opaque_) list.clear();
    for (auto& list : blended_) list.clear();

    const ScreenSize screen(worldToProjection, viewportHeight);
    MeshRenderer::GetVisible(visible_);
    for (MeshRenderer* renderer : visible_) {
        if (renderer->color.a <= 0) continue;
        for (int copy = 0; copy < renderer->copies(); ++copy) AddInstance(*renderer, copy, screen);
    }

    const Light* light = Light::main();
    const Vector3 direction = light ? light->direction() : Light::defaultDirection();
    const Color lightColor = light ? light->color * light->intensity : Color::white();
    const Color ambient = RenderSettings::ambientLight();

    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, worldToProjection.m);
    glUniform3f(lightDirection_, direction.x, direction.y, direction.z);
    glUniform3f(lightColor_, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(ambient_, ambient.r, ambient.g, ambient.b);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The world is left-handed and the view flips z, so outward faces wind clockwise on screen.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (int shape = 0; shape < kShapes; ++shape) {
        // A plane seen from below should still show (a road seen from a low camera).
        if (shape == ShapeIndex(Primitive::Plane)) glDisable(GL_CULL_FACE);
        DrawBatch(shape, opaque_[shape]);
        glEnable(GL_CULL_FACE);
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (int shape = 0; shape < kShapes; ++shape) DrawBatch(shape, blended_[shape]);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void MeshPass::AddInstance(const MeshRenderer& renderer, int copy, const ScreenSize& screen) {
    const Matrix4x4 model = renderer.localToWorldMatrix(copy);
    const Bounds bounds = MeshRenderer::BoundsOf(model);
    if (!GeometryUtility::TestPlanesAABB(frustum_, bounds)) return;
    // The box's half diagonal reaches past the shape's every point.
    if (screen.Pixels(bounds.center, 2 * bounds.extents.magnitude()) < ScreenSize::kSmallestShape)
        return;
    Instance instance{};
    std::memcpy(instance.model, model.m, sizeof(instance.model));
    const Color c = renderer.color;
    instance.color[0] = c.r;
    instance.color[1] = c.g;
    instance.color[2] = c.b;
    instance.color[3] = c.a;
    instance.emissive = renderer.emissive ? 1.0f : 0.0f;
    const int shape = ShapeIndex(renderer.primitive);
    (c.a < 1 ? blended_ : opaque_)[shape].push_back(instance);
    ++drawn_;
}

void MeshPass::DrawBatch(int shape, const std::vector<Instance>& instances) {
    if (instances.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
    const PrimitiveMesh& mesh = meshes_[static_cast<std::size_t>(shape)];
    glBindVertexArray(mesh.vertexArray());
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(instances.size()));
}

}  // namespace Platform
