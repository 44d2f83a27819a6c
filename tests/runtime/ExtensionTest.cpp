/*
 * Checks when the events of an extension reach the listeners of its context. Echo raises an event
 * while its call is still running, but onStatus hears it only when the loop runs what is due.
 */
#include <gmock/gmock.h>

#include "runtime/Error.h"
#include "runtime/Headless.h"

namespace rt {
namespace {

// The function's name becomes the event's code and the first argument its level, so a call needs
// at least one argument.
struct Echo : Extension {
  NativeValue call(const std::string& function, const NativeArguments& arguments) override {
    raise(function, textOf(arguments.at(0)));
    return arguments.at(0);
  }
};

// The order of the members matters: each is built from those above it.
struct ExtensionTest : testing::Test {
  VirtualClock clock;
  Loop loop{clock};
  ExtensionHost host{loop};
  Echo& echo = host.add<Echo>("echo");
  std::unique_ptr<ExtensionContext> context = host.createContext("echo");
  std::vector<std::string> heard;
  Subscription listener = context->onStatus.connect(
      [this](const StatusEvent& event) { heard.push_back(event.code + event.level); });
};

TEST_F(ExtensionTest, EventsArriveInOrderAfterTheCallThatRaisedThem) {
  EXPECT_EQ(textOf(context->call("a", {"1"})), "1");
  EXPECT_FALSE(isTrue(context->call("b", {NativeValue{}})));
  EXPECT_THAT(heard, testing::IsEmpty());
  loop.runDue();
  EXPECT_THAT(heard, testing::ElementsAre("a1", "b"));
}

TEST_F(ExtensionTest, ADroppedContextHearsNothingMore) {
  echo.raise("late");
  context.reset();
  loop.runDue();
  EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(ExtensionTest, AMissingExtensionHasNoContextAndTakesNoCalls) {
  host.remove("echo");
  EXPECT_EQ(host.createContext("echo"), nullptr);
  // The context was made before the removal; it still exists, but its calls throw.
  EXPECT_THROW(context->call("a", {"1"}), Error);
}

}  // namespace
}  // namespace rt
