// Template: a named recipe for an object tree. Instantiate runs the recipe; nothing is copied,
// so a fresh tree never refers back to another one.
//
//   const Template kCar("Car", [] {
//       GameObject* car = GameObject::Create("Car");
//       car->AddScript<CarView>();
//       GameObject::Create("Body", car->transform());
//       return car;
//   });
//   GameObject* car = Instantiate(kCar, position, rotation);
//
// The builder returns the root of the tree it made. Copies of a template share its id (one
// recipe), which makes the id a key for pools of one kind of object.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

class GameObject;

class Template {
public:
    using Builder = std::function<GameObject*()>;

    // The empty template: Instantiate refuses it.
    Template() = default;
    Template(std::string name, Builder builder);

    const std::string& name() const { return name_; }
    // Unique per recipe for the whole run; 0 for the empty template.
    int id() const { return id_; }
    bool valid() const { return builder_ && *builder_; }

    // Runs the recipe as it stands; Instantiate adds pose, parent and the Awake batch.
    GameObject* Build() const;

private:
    std::string name_;
    int id_ = 0;
    std::shared_ptr<const Builder> builder_;
};

}  // namespace Platform
