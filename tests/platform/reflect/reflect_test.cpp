/*
 * Exercises runtime reflection on a sample class: its reflect block lists fields and methods,
 * TypeInfoOf or Reflect yields the descriptor, and values travel in and out as ReflectValue
 * variants. Reflect pairs the descriptor with an instance pointer, which is then handed to Read,
 * Write and Call. A write or call whose values do not fit is refused through its return value and
 * leaves the object as it was. The sample inherits from two bases, so access to an inherited field
 * also tests the pointer conversion.
 */
#include "platform/reflect/reflect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/vector3.h"

using Platform::FromValue;
using Platform::OtherValue;
using Platform::ReflectValue;
using Platform::ToString;

namespace {

// A plain struct used both as an attribute attached to members and as an example of a type without
// a reflect block.
struct Tag {
    int key = 0;
};

struct Base {
    int baseCount = 1;
};

// The virtual destructor and the int give this base a size of its own, which pushes Base away from
// the start of Sample.
struct Other {
    virtual ~Other() = default;
    int padding = 0;
};

// The second base sits at a non-zero offset, so a wrong cast would read garbage.
class Sample : public Other, public Base {
public:
    int calls = 0;
    std::string lastName;

    // Counting calls in the result shows whether a refused call still ran the body: the first call
    // of Add(2, 3.5f) gives 2 + 3 + 1 = 6.
    int Add(int a, float b) { return a + static_cast<int>(b) + ++calls; }
    void Rename(const std::string& name, bool loud) { lastName = loud ? name + "!" : name; }
    float Half() const { return speed * 0.5f; }
    void Move(Platform::Vector3 to) { where = to; }

private:
    bool armed = false;
    float speed = 4.0f;
    short small = 7;
    Platform::Vector3 where{1, 2, 3};
    const int fixed = 9;

    // Standing inside the class, the block can name private members such as armed. Param calls
    // describe parameters in order, and Add names only its first, so the second gets a generated
    // name. baseCount comes from Base and is listed like an own field.
    KORVAN_REFLECT(Sample, KORVAN_FIELD(armed),
                   KORVAN_FIELD_ATTR(speed, Tag{1}, std::string("fast")), KORVAN_FIELD(small),
                   KORVAN_FIELD(where), KORVAN_FIELD(fixed), KORVAN_FIELD(baseCount),
                   KORVAN_METHOD(Add).Param("a", 2),
                   KORVAN_METHOD(Rename).Param("name", "car").Param("loud", true),
                   KORVAN_METHOD_ATTR(Half, Tag{2}), KORVAN_METHOD(Move));
};

// Has no block of its own and inherits the one in Sample.
class Derived : public Sample {};

}  // namespace

TEST(Reflect, FieldsReadAndWriteThroughTheDescriptor) {
    Sample s;
    const Platform::TypeInfo& info = *Platform::TypeInfoOf<Sample>();
    EXPECT_EQ(info.name, "Sample");
    ASSERT_EQ(info.fields.size(), 6u);
    EXPECT_EQ(info.fields[0].name, "armed");
    EXPECT_EQ(info.fields[0].typeName, "bool");

    auto object = Platform::Reflect(s);
    const auto* armed = info.FindField("armed");
    const auto* speed = info.FindField("speed");
    const auto* baseCount = info.FindField("baseCount");
    ASSERT_TRUE(armed && speed && baseCount);
    EXPECT_EQ(info.FindField("missing"), nullptr);

    EXPECT_EQ(armed->Read(object.instance), ReflectValue(false));
    EXPECT_TRUE(armed->Write(object.instance, true));
    EXPECT_EQ(armed->Read(object.instance), ReflectValue(true));

    // Ints widen into float fields; nothing narrows or changes kind.
    EXPECT_TRUE(speed->Write(object.instance, 6));
    EXPECT_EQ(speed->Read(object.instance), ReflectValue(6.0f));
    EXPECT_FALSE(speed->Write(object.instance, std::string("7")));
    EXPECT_FALSE(armed->Write(object.instance, 1));
    EXPECT_EQ(speed->Read(object.instance), ReflectValue(6.0f));

    // A short takes only ints in its range.
    const auto* small = info.FindField("small");
    // 100000 is above the usual short maximum of 32767, so it is refused rather than wrapped.
    EXPECT_FALSE(small->Write(object.instance, 100000));
    EXPECT_TRUE(small->Write(object.instance, -3));
    // A short is read back as an int value.
    EXPECT_EQ(small->Read(object.instance), ReflectValue(-3));

    // The value has the right kind; the write fails because the field is const.
    EXPECT_FALSE(info.FindField("fixed")->Write(object.instance, 1));
    EXPECT_EQ(info.FindField("fixed")->Read(object.instance), ReflectValue(9));

    EXPECT_TRUE(baseCount->Write(object.instance, 5));
    EXPECT_EQ(s.baseCount, 5);
}

TEST(Reflect, OtherValuesRoundTripAndAttributesAreFound) {
    Sample s;
    auto object = Platform::Reflect(s);
    const auto& info = *object.type;
    const auto* where = info.FindField("where");
    ReflectValue read = where->Read(object.instance);
    // Vector3 is not one of the variant's own kinds, so it travels inside OtherValue, and
    // FromValue takes it out again by type.
    ASSERT_TRUE(std::holds_alternative<OtherValue>(read));
    EXPECT_EQ(Platform::KindName(read), "other");
    ASSERT_TRUE(FromValue<Platform::Vector3>(read));
    EXPECT_EQ(*FromValue<Platform::Vector3>(read), Platform::Vector3(1, 2, 3));
    EXPECT_FALSE(where->Write(object.instance, 1.0f));
    EXPECT_TRUE(
        where->Write(object.instance, OtherValue{"", std::any(Platform::Vector3(4, 5, 6))}));
    EXPECT_EQ(*FromValue<Platform::Vector3>(where->Read(object.instance)),
              Platform::Vector3(4, 5, 6));

    const auto* speed = info.FindField("speed");
    ASSERT_NE(speed->GetAttribute<Tag>(), nullptr);
    EXPECT_EQ(speed->GetAttribute<Tag>()->key, 1);
    EXPECT_EQ(*speed->GetAttribute<std::string>(), "fast");
    // Attributes belong to a single member: Tag on speed does not show up on armed.
    EXPECT_FALSE(info.FindField("armed")->HasAttribute<Tag>());
    EXPECT_EQ(info.FindMethod("Half")->GetAttribute<Tag>()->key, 2);
}

TEST(Reflect, MethodsCarryParametersAndDefaultsAndRefuseBadArguments) {
    Sample s;
    auto object = Platform::Reflect(s);
    const auto* add = object.type->FindMethod("Add");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->returnTypeName, "int");
    ASSERT_EQ(add->parameters.size(), 2u);
    EXPECT_EQ(add->parameters[0].name, "a");
    EXPECT_EQ(add->parameters[0].InitialValue(), ReflectValue(2));
    EXPECT_EQ(add->parameters[1].name, "arg1");
    EXPECT_EQ(add->parameters[1].typeName, "float");
    // Without a declared default, InitialValue falls back to the zero of the parameter's type.
    EXPECT_FALSE(add->parameters[1].defaultValue);
    EXPECT_EQ(add->parameters[1].InitialValue(), ReflectValue(0.0f));

    std::vector<ReflectValue> args{2, 3.5f};
    EXPECT_EQ(add->Call(object.instance, args), ReflectValue(2 + 3 + 1));
    // One argument is too few, and a float does not narrow to the int parameter. Neither call
    // reaches Add, so calls stays at 1.
    EXPECT_FALSE(add->Call(object.instance, std::vector<ReflectValue>{2}));
    EXPECT_FALSE(add->Call(object.instance, std::vector<ReflectValue>{2.0f, 1.0f}));
    EXPECT_EQ(s.calls, 1);

    const auto* rename = object.type->FindMethod("Rename");
    EXPECT_EQ(rename->parameters[0].InitialValue(), ReflectValue(std::string("car")));
    std::vector<ReflectValue> initial{rename->parameters[0].InitialValue(),
                                      rename->parameters[1].InitialValue()};
    // A void method that ran returns an empty ReflectValue, which is distinct from the false
    // result of a refused call. The defaults "car" and true give "car!".
    EXPECT_EQ(rename->Call(object.instance, initial), ReflectValue());
    EXPECT_EQ(s.lastName, "car!");

    EXPECT_EQ(object.type->FindMethod("Half")->Call(object.instance, {}), ReflectValue(2.0f));

    // A parameter of a type the variant cannot carry starts from its default-constructed value.
    const auto* move = object.type->FindMethod("Move");
    std::vector<ReflectValue> moveArgs{move->parameters[0].InitialValue()};
    // where starts as (1, 2, 3), so reading zeros afterwards proves that Move ran with the
    // default-constructed vector.
    ASSERT_TRUE(move->Call(object.instance, moveArgs));
    EXPECT_EQ(*FromValue<Platform::Vector3>(object.type->FindField("where")->Read(object.instance)),
              Platform::Vector3(0, 0, 0));
}

TEST(Reflect, DerivedClassesUseTheirBasesBlockAndPlainClassesHaveNone) {
    Derived d;
    auto object = Platform::Reflect(d);
    // The descriptor is the very one of Sample, so the instance pointer must suit Sample's
    // accessors even though the object is a Derived.
    ASSERT_EQ(object.type, Platform::TypeInfoOf<Sample>());
    object.type->FindField("baseCount")->Write(object.instance, 8);
    EXPECT_EQ(d.baseCount, 8);

    Tag plain;
    EXPECT_EQ(Platform::Reflect(plain).type, nullptr);
    EXPECT_EQ(Platform::TypeInfoOf<Tag>(), nullptr);
}

TEST(ReflectValue, DisplayTexts) {
    EXPECT_EQ(ToString(ReflectValue()), "");
    EXPECT_EQ(ToString(true), "true");
    EXPECT_EQ(ToString(42), "42");
    EXPECT_EQ(ToString(0.5f), "0.5");
    EXPECT_EQ(ToString(std::string("L")), "L");
    // 5000000000 does not fit in a 32-bit int, so this checks that ToValue keeps the full number.
    EXPECT_EQ(ToString(Platform::ToValue(5000000000LL)), "5000000000");
}
