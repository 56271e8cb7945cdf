// Transform: position, rotation and scale of a GameObject, local to its parent, and the object
// hierarchy (parent, ordered children).
//
// Left-handed, y up, z forward, angles in degrees. World values are derived from the local ones
// through the parents and cached; changing a transform marks it and its descendants stale, and
// the next read recomputes only what it needs. Writing a pose as it already is changes nothing,
// so a car standing still costs no matrix work however often it is placed.
//
//   Transform* t = car->transform();
//   t->SetPosition(t->position() + t->forward() * speed * Time::deltaTime());
//   t->SetParent(road);                        // keeps the world pose by default
//   Vector3 local = road->InverseTransformPoint(t->position());
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object/object.h"

namespace Platform {

class GameObject;
class RectTransform;

enum class Space { World, Self };

class Transform : public Object {
public:
    ~Transform() override;

    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const override;
    void SetName(std::string name) override;

    // --- local pose, relative to the parent ---
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    // --- world pose ---
    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the hierarchy (exact unless a rotated parent is scaled
    // unevenly, where no single scale describes the result).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    // Points get position, rotation and scale; directions only rotation; vectors rotation and
    // scale.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    // Moves along the own axes (Self) or the world's.
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    // Euler angles in degrees, about the own axes (Self) or the world's.
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    // Turns forward towards the point, keeping up as close to worldUp as possible.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up());

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (the local one changes); otherwise the local pose
    // is kept. Refused (with an error) when it would make a cycle or when either side is being
    // destroyed. The child goes last among its new siblings.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/' ("Panel/Button").
    Transform* Find(std::string_view path) const;
    // True for this transform itself and for any descendant of `ancestor`.
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The UI variant, or null for a plain transform.
    virtual RectTransform* AsRect() { return nullptr; }

    // Counts every change of parent anywhere, so a cache of what lies up the hierarchy (the
    // body a collider belongs to) knows when to look again.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }

protected:
    explicit Transform(GameObject* owner);

    // RectTransform keeps its anchored position in step with the local position.
    virtual void LocalPositionChanged() {}
    virtual void ParentChanged(bool /*worldPositionStays*/) {}
    // Sets the local position without the hook above.
    void WriteLocalPosition(Vector3 position);
    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class GameObject;

    void DestroyNow() override;
    void MarkStale();
    void Refresh() const;
    void DetachFromParent();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();

    // World values, valid while the own pose is unchanged (!stale_) and the parent's world
    // values are the ones they were computed from: a moved parent only counts up computed_
    // when next read, and its descendants see the new count when they are read (a car that
    // moves never touches its children until they are drawn).
    mutable std::uint64_t computed_ = 0;
    mutable std::uint64_t parentComputed_ = 0;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
    mutable Vector3 lossyScale_;
    mutable bool stale_ = true;
    // The inverse, made when first asked for (a car's parts never are) and valid while its
    // count matches computed_.
    struct Inverse {
        Matrix4x4 matrix;
        std::uint64_t computed = 0;
    };
    mutable std::unique_ptr<Inverse> inverse_;

    static inline std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace Platform
