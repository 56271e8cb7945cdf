// Transform: cached world pose and the parent/children links.
#include "platform/object/transform.h"

#include <algorithm>
#include <cstring>

#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace Platform {
namespace {

// The same bits: a pose written again as it was leaves the cached world values as they are
// (and +0 against -0 still counts as a change, so nothing read back can differ).
template <class T>
bool SameBits(const T& a, const T& b) {
    // The comparison covers raw bytes, padding included, so T should be a plain struct of floats.
    // A NaN with the same bits counts as unchanged here, where == would report a change every
    // time.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Divides per axis, giving 0 where the divisor is 0: (2, 3, 4) by (2, 0, 8) yields (1, 0, 0.5).
// SetParent relies on this under a parent flattened on some axis, so no infinity or NaN enters the
// local scale.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    auto div = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

Transform::Transform(GameObject* owner) : gameObject_(owner) {}

Transform::~Transform() = default;

const std::string& Transform::name() const {
    return gameObject_->name();
}
void Transform::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

void Transform::DestroyNow() {
    Log::Error("Can't destroy the Transform of '{0}'; destroy the GameObject instead", name());
}

// --- cache ---

void Transform::MarkStale() {
    stale_ = true;
}

void Transform::Refresh() const {
    if (parent_) {
        // The parent first: whether it moved shows in its count of recomputations.
        parent_->Refresh();
        if (!stale_ && parentComputed_ == parent_->computed_) return;
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
        lossyScale_ = Vector3::Scale(parent_->lossyScale_, localScale_);
        parentComputed_ = parent_->computed_;
    } else {
        if (!stale_) return;
        localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    stale_ = false;
    ++computed_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    Refresh();
    return localToWorld_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    Refresh();
    if (!inverse_) inverse_ = std::make_unique<Inverse>();
    if (inverse_->computed != computed_) {
        inverse_->matrix = localToWorld_.inverse();
        inverse_->computed = computed_;
    }
    return inverse_->matrix;
}

// --- local pose ---

void Transform::WriteLocalPosition(Vector3 position) {
    // Stores the position without calling LocalPositionChanged, so a subclass can write from
    // inside that hook without calling itself again.
    if (SameBits(position, localPosition_)) return;
    localPosition_ = position;
    MarkStale();
}

void Transform::SetLocalPosition(Vector3 position) {
    WriteLocalPosition(position);
    // The hook runs even when the position was already the same, since WriteLocalPosition doesn't
    // report whether it changed anything.
    LocalPositionChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalizing comes before the comparison because the stored rotation is normalized; comparing
    // the raw input could mark an unchanged pose stale.
    const Quaternion normalized = rotation.normalized();
    if (SameBits(normalized, localRotation_)) return;
    localRotation_ = normalized;
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (SameBits(scale, localScale_)) return;
    localScale_ = scale;
    MarkStale();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    // Position goes last, so LocalPositionChanged already sees the new rotation.
    SetLocalRotation(rotation);
    SetLocalPosition(position);
}

// --- world pose ---

Vector3 Transform::position() const {
    return localToWorldMatrix().GetPosition();
}

void Transform::SetPosition(Vector3 position) {
    // The parent's inverse matrix turns the world point into a local one; without a parent, local
    // and world are the same.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so the local part is inverse(parent) * world.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    Refresh();
    return lossyScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    // Rotation first: the parent's inverse does not depend on this transform.
    SetRotation(rotation);
    SetPosition(position);
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(Vector3 direction) const {
    return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(Vector3 vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // A direction ignores scale, so the distance is in world units: Self with (0, 0, 3) moves 3
    // units forward even when the object is scaled by 2.
    Vector3 world = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(position() + world);
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, and on the left, as below,
        // about the world's. The Self case needs no world values, so it never triggers a refresh.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 forward = worldPosition - position();
    // The limit is on the squared length, so a target closer than 1e-6 units gives no usable
    // direction and the rotation stays as it is.
    if (forward.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.position(), worldUp);
}

// --- hierarchy ---

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (!alive() || (parent && !parent->alive())) {
        Log::Error("Can't parent '{0}': an object being destroyed takes no new parent or child",
                   name());
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Can't parent '{0}' under '{1}': that is one of its own descendants", name(),
                   parent->name());
        return;
    }

    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();

    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++hierarchyVersion_;
    MarkStale();

    if (worldPositionStays) {
        if (parent_) {
            localRotation_ =
                (Quaternion::Inverse(parent_->rotation()) * worldRotation).normalized();
            localScale_ = SafeDivide(worldScale, parent_->lossyScale());
            localPosition_ = parent_->InverseTransformPoint(worldPosition);
        } else {
            localRotation_ = worldRotation;
            localScale_ = worldScale;
            localPosition_ = worldPosition;
        }
        MarkStale();
    }
    ParentChanged(worldPositionStays);
    gameObject_->HierarchyChanged();
}

// Only unlinks, keeping the order of the remaining siblings. Marking the subtree stale and
// counting the change are left to the caller, as SetParent does.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: '{0}' has {1} children, asked for {2}", name(),
                   childCount(), index);
        return nullptr;
    }
    return children_[index];
}

// Walks one name per step: "Panel/Button" looks for "Panel" here, then "Button" under it. The
// first child with a matching name wins and there is no backtracking, so a second "Panel" is never
// searched. An empty path gives null, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index refers to the list without this transform. With 4 children, SetAsLastSibling
    // passes 4, the erase leaves 3, and the clamp to 3 inserts at the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

}  // namespace Platform
