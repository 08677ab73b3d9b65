// The searches by class give what dynamic_cast gives, however often each class is asked about and
// in whatever order: a base finds its derived classes, an interface beside Component finds the
// components that take it, and a class is never taken for its sibling.
#include "platform/engine/ComponentCast.h"

#include <gtest/gtest.h>

#include "platform/engine/Pointer.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/SceneTest.h"

namespace {

class Base : public engine::Component {};
class Derived : public Base {};
class Sibling : public Base {};
class Other : public engine::Component {};
class Tappable : public engine::Component, public engine::PointerHandler {};

class ComponentCast : public testing_support::SceneTest {};

TEST_F(ComponentCast, SearchesByClassAgreeWithDynamicCast) {
  auto& object = world.CreateObject("Object");
  auto& other = object.AddComponent<Other>();
  auto& sibling = object.AddComponent<Sibling>();
  auto& derived = object.AddComponent<Derived>();
  auto& tappable = object.AddComponent<Tappable>();
  // Asked twice, so the second answer comes from what the first one worked out.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(object.GetComponent<Base>(), &sibling) << "the first component that is a Base";
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);
    EXPECT_EQ(object.GetComponent<Other>(), &other);
    EXPECT_EQ(object.GetComponent<engine::Component>(), &other);
    EXPECT_EQ(object.GetComponent<engine::PointerHandler>(), static_cast<engine::PointerHandler*>(&tappable));
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&sibling, &derived}));
    EXPECT_EQ(object.GetComponents<engine::Component>().size(), 4u);
  }
  auto& lone = world.CreateObject("Lone");
  lone.AddComponent<Other>();
  EXPECT_EQ(lone.GetComponent<Base>(), nullptr);
  EXPECT_EQ(lone.GetComponent<engine::PointerHandler>(), nullptr);
  EXPECT_EQ(lone.GetComponentInChildren<Derived>(), nullptr);
  derived.GetTransform().SetParent(&lone.GetTransform());
  EXPECT_EQ(lone.GetComponentInChildren<Derived>(), &derived);
}

TEST_F(ComponentCast, EveryClassHasANumberOfItsOwn) {
  const std::uint16_t base = engine::ComponentCast::NumberOf<Base>();
  EXPECT_NE(base, 0);
  EXPECT_EQ(engine::ComponentCast::NumberOf<Base>(), base);
  EXPECT_NE(engine::ComponentCast::NumberOf<Derived>(), base);
  EXPECT_NE(engine::ComponentCast::NumberOf<Derived>(), engine::ComponentCast::NumberOf<Sibling>());
}

}  // namespace
