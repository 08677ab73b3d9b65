/*
 * Subscribes listeners that write to a shared log, raises the hook and compares the whole log, so
 * both who was called and in what order are checked. Handlers are matched by identity, a target
 * with a method or a target with a number, and not by the stored function. Some listeners change
 * the hook from inside a raise, which must leave the running raise undisturbed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Delegate.h"

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  // Needed only by the handlers that add or remove themselves; they use it without a null check.
  engine::MulticastDelegate<int>* source = nullptr;
  void OnValue(int value) { log->push_back(name + ":" + std::to_string(value)); }
  void Other(int value) { log->push_back(name + " other:" + std::to_string(value)); }
  void UnsubscribeSelf(int value) {
    log->push_back(name + " leaves:" + std::to_string(value));
    source->Remove(this, &Listener::UnsubscribeSelf);
  }
  void SubscribeOther(int) { source->Add(this, &Listener::OnValue); }
};

TEST(Delegate, RaisesInOrderAndIdentifiesHandlersByTargetAndMethod) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  engine::MulticastDelegate<int> hook;
  hook.Add(&a, &Listener::OnValue);
  hook.Add(&b, &Listener::OnValue);
  hook.Add(&a, &Listener::Other);
  hook.Raise(1);
  // A callback made anew for the same target and method removes the earlier one.
  hook.Remove(engine::Callback<int>::Of(&a, &Listener::OnValue));
  hook.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a other:1", "b:2", "a other:2"}));
}

TEST(Delegate, RemoveTakesTheLatestSubscriptionAndRemoveAllTakesEvery) {
  std::vector<std::string> log;
  Listener a{&log, "a"};
  engine::MulticastDelegate<int> hook;
  hook.Add(&a, &Listener::OnValue);
  hook.Add(&a, &Listener::OnValue);
  hook.Add(&a, &Listener::OnValue);
  // Removes one of the three equal subscriptions and leaves two, where RemoveAll below clears both
  // at once.
  hook.Remove(&a, &Listener::OnValue);
  EXPECT_EQ(hook.Count(), 2u);
  hook.RemoveAll(engine::Callback<int>::Of(&a, &Listener::OnValue));
  EXPECT_TRUE(hook.Empty());
}

TEST(Delegate, ChangesDuringARaiseCountFromTheNextRaise) {
  std::vector<std::string> log;
  engine::MulticastDelegate<int> hook;
  Listener leaver{&log, "leaver", &hook}, joiner{&log, "joiner", &hook};
  hook.Add(&leaver, &Listener::UnsubscribeSelf);
  hook.Add(&joiner, &Listener::SubscribeOther);
  hook.Raise(1);
  hook.Raise(2);
  // The leaver's removal does not make the raise skip the joiner. The joiner's OnValue, added in
  // raise 1, first runs in raise 2; the second copy added in raise 2 is not heard.
  EXPECT_EQ(log, (std::vector<std::string>{"leaver leaves:1", "joiner:2"}));
}

void FreeHandler(int) {}

TEST(Delegate, FreeFunctionsAndBoundCallbacksHaveTheirOwnIdentity) {
  engine::MulticastDelegate<int> hook;
  int tagged = 0;
  hook.Add(engine::Callback<int>::Of(&FreeHandler));
  hook.Add(engine::Callback<int>::Bind(&tagged, 1, [&](int v) { tagged += v; }));
  hook.Add(engine::Callback<int>::Bind(&tagged, 2, [&](int v) { tagged += 10 * v; }));
  // The null function does not matter, as the target and the number 2 alone pick the subscription.
  hook.Remove(engine::Callback<int>::Bind(&tagged, 2, nullptr));
  hook.Raise(3);
  // Only the first bound callback ran: 0 + 3 = 3. Had the second stayed, the sum would be 33.
  EXPECT_EQ(tagged, 3);
  hook.Remove(engine::Callback<int>::Of(&FreeHandler));
  EXPECT_EQ(hook.Count(), 1u);
}

TEST(StaticHook, IsClearedWithTheScenesHooks) {
  // The hook outlives this test while its callback refers to the local counter, so the
  // subscription must be gone before the test returns.
  static engine::StaticHook<> hook;
  int calls = 0;
  hook.Add(engine::Callback<>::Bind(&calls, 0, [&] { ++calls; }));
  engine::StaticHookRegistry::ClearAll();
  hook.Raise();
  EXPECT_EQ(calls, 0);
}

}  // namespace
