/*
 * Drives the named event bus through its static calls, with listener components that record what
 * reaches them. A subscription pairs a name with an action bound to an object and one of its
 * methods; a trigger runs the actions of the same name and payload kind, and a stop removes those
 * equal to the action it is given. The fixture puts one bus and one listener into the test's
 * world. The static calls reach the bus through its registered instance, so several tests destroy
 * or duplicate that bus to see what the calls do then.
 */
#include "core/ZoppEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTest.h"

namespace {

using Zopp::ZoppEventManager;

class Listener : public engine::Component {
 public:
  std::vector<std::string> heard;
  void OnPlain() { heard.push_back("plain"); }
  void OnFlag(bool value) { heard.push_back(value ? "flag true" : "flag false"); }
  void OnText(std::string value) { heard.push_back("text " + value); }
  void OnPose(engine::Vec3 position, engine::Quat) {
    // The cast to int keeps the text short: 7 reads "7", where a float would read "7.000000".
    heard.push_back("pose " + std::to_string(static_cast<int>(position.x)));
  }
  void OnNamed(std::string name, float value) { heard.push_back(name + " " + std::to_string(static_cast<int>(value))); }
};

class EventBusTest : public testing_support::SceneTest {
 protected:
  EventBusTest() {
    auto& object = world.CreateObject("ZoppEventManager");
    bus = &object.AddComponent<ZoppEventManager>();
    listener = &world.CreateObject("Listener").AddComponent<Listener>();
  }
  // Builds a new action on each call. Stopping with it works because the bus compares the target
  // and method, not the identity of the action object.
  ZoppEventManager::Action Plain() { return ZoppEventManager::Action::Of(listener, &Listener::OnPlain); }
  ZoppEventManager::BoolAction Flag() { return ZoppEventManager::BoolAction::Of(listener, &Listener::OnFlag); }

  ZoppEventManager* bus = nullptr;
  Listener* listener = nullptr;
};

TEST_F(EventBusTest, RegistersItselfAndIsKeptAcrossLoads) {
  EXPECT_EQ(ZoppEventManager::Instance(), bus);
  EXPECT_TRUE(bus->GetObject().KeptAcrossLoads());
}

// Covers both a trigger without payload and one with a bool, since each kind is looked up
// separately.
TEST_F(EventBusTest, TriggeringANameNobodyHeardDoesNothing) {
  ZoppEventManager::TriggerEvent("Nobody");
  ZoppEventManager::TriggerEvent("AdFocus", false);
  EXPECT_TRUE(listener->heard.empty());
}

// Subscribing does not filter duplicates: the first trigger is heard twice, and after the single
// stop the second trigger adds nothing.
TEST_F(EventBusTest, DoubleSubscriptionRunsTwiceAndOneStopRemovesBoth) {
  ZoppEventManager::StartListening("OnCheckFinishAnalytics", Plain());
  ZoppEventManager::StartListening("OnCheckFinishAnalytics", Plain());
  ZoppEventManager::TriggerEvent("OnCheckFinishAnalytics");
  ZoppEventManager::StopListening("OnCheckFinishAnalytics", Plain());
  ZoppEventManager::TriggerEvent("OnCheckFinishAnalytics");
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"plain", "plain"}));
}

TEST_F(EventBusTest, PayloadKindsUnderOneNameAreIndependentEvents) {
  ZoppEventManager::StartListening("AdFocus", Plain());
  ZoppEventManager::StartListening("AdFocus", Flag());
  ZoppEventManager::TriggerEvent("AdFocus", true);
  // Removes the plain subscription alone, so the next bool trigger still arrives. The last trigger
  // carries no payload and finds nobody, which leaves two entries.
  ZoppEventManager::StopListening("AdFocus", Plain());
  ZoppEventManager::TriggerEvent("AdFocus", false);
  ZoppEventManager::TriggerEvent("AdFocus");
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"flag true", "flag false"}));
}

TEST_F(EventBusTest, EveryPayloadKindDeliversItsValues) {
  ZoppEventManager::StartListening("Say", ZoppEventManager::StringAction::Of(listener, &Listener::OnText));
  ZoppEventManager::StartListening("Move", ZoppEventManager::TransformAction::Of(listener, &Listener::OnPose));
  ZoppEventManager::StartListening("Score", ZoppEventManager::StringFloatAction::Of(listener, &Listener::OnNamed));
  ZoppEventManager::TriggerEvent("Say", "hello");  // a literal must not fall into the bool kind
  ZoppEventManager::TriggerEvent("Move", engine::Vec3{7, 0, 0}, engine::QuatIdentity());
  ZoppEventManager::TriggerEvent("Score", std::string("kiss"), 3.0f);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"text hello", "pose 7", "kiss 3"}));
}

// Components may be torn down after the bus, so unsubscribing has to cope with an instance that is
// already null.
TEST_F(EventBusTest, StopListeningAfterTheBusIsGoneReturnsQuietly) {
  world.Destroy(bus->GetObject());
  world.SweepDestroyed();
  EXPECT_EQ(ZoppEventManager::Instance(), nullptr);
  ZoppEventManager::StopListening("AdFocus", Flag());
}

TEST_F(EventBusTest, RaisingWithNoBusIsAnErrorNotACrash) {
  world.Destroy(bus->GetObject());
  world.SweepDestroyed();
  testing_support::LogCapture log{"with no event bus in the scene"};
  ZoppEventManager::StartListening("AdFocus", Flag());
  ZoppEventManager::TriggerEvent("AdFocus", true);
  // One error for each call, naming the call and the event, so a log reader can tell a lost
  // subscription from a lost trigger.
  EXPECT_EQ(log.Messages(engine::LogLevel::Error),
            (std::vector<std::string>{"StartListening \"AdFocus\" with no event bus in the scene",
                                      "TriggerEvent \"AdFocus\" with no event bus in the scene"}));
  EXPECT_TRUE(listener->heard.empty());
}

// Writes what it hears into a list the test owns, so the list outlives the listener.
class Witness : public engine::Component {
 public:
  explicit Witness(std::vector<std::string>* heard) : _heard(heard) {}
  void OnFlag(bool) { _heard->push_back(GetObject().Name()); }

 private:
  std::vector<std::string>* _heard;
};

TEST_F(EventBusTest, ListenerDestroyedWithoutUnsubscribingIsNotCalled) {
  std::vector<std::string> heard;
  auto& gone = world.CreateObject("Gone").AddComponent<Witness>(&heard);
  auto& kept = world.CreateObject("Kept").AddComponent<Witness>(&heard);
  // Order matters: the doomed listener subscribes first, so the bus must get past its dead entry
  // before it reaches the live one.
  ZoppEventManager::StartListening("AdFocus", ZoppEventManager::BoolAction::Of(&gone, &Witness::OnFlag));
  ZoppEventManager::StartListening("AdFocus", ZoppEventManager::BoolAction::Of(&kept, &Witness::OnFlag));
  world.Destroy(gone.GetObject());
  world.SweepDestroyed();
  ZoppEventManager::TriggerEvent("AdFocus", true);  // a call to the first would reach freed memory
  EXPECT_EQ(heard, std::vector<std::string>{"Kept"}) << "the listener after the destroyed one still hears";
}

TEST_F(EventBusTest, SecondBusInALaterSceneRemovesItselfAndTheFirstKeepsItsListeners) {
  // Without this the load would take the listener away, and nothing would be left to show that the
  // first bus kept its subscriptions.
  world.KeepAcrossLoads(listener->GetObject());
  ZoppEventManager::StartListening("AdFocus", Flag());
  world.RegisterScene(1, "Game", [](engine::World& w) { w.CreateObject("Bus copy").AddComponent<ZoppEventManager>(); });
  ASSERT_TRUE(world.LoadScene(1));
  // The frame has to run before the checks: the count of one bus holds once the load and the
  // copy's removal have gone through.
  RunFrames(1);
  EXPECT_EQ(ZoppEventManager::Instance(), bus);
  EXPECT_EQ(world.FindAll<ZoppEventManager>().size(), 1u);
  ZoppEventManager::TriggerEvent("AdFocus", true);
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"flag true"}));
}

TEST_F(EventBusTest, NumberedNameSkipsNamesInUse) {
  ZoppEventManager::StartListening("Tap1", Plain());
  EXPECT_EQ(bus->CheckEventListAndReturnEventName("Tap"), "Tap2");
  // Nobody subscribed to "Tap2" in between, yet it is skipped: asking for a name also reserves it,
  // so two callers in a row get different names.
  EXPECT_EQ(bus->CheckEventListAndReturnEventName("Tap"), "Tap3");
}

}  // namespace
