/*
 * Tests the task queue, disposal with cancellation, and events by having each job write marks into
 * one shared trace. The order of the marks shows what overlapped, what was cut off and what never
 * ran.
 */
#include "core/async/AsyncEvent.h"
#include "core/async/Disposable.h"
#include "core/async/TaskQueue.h"
#include "support/EngineTest.h"

namespace {

using namespace VezodOdod::Utils::Reactive;

struct AsyncTest : EngineTest {
  // Writes its name on starting and on ending, so "<aa>" is a job that ran through alone.
  Task<> Work(std::string name, float seconds) {
    trace += "<" + name;
    co_await Seconds(seconds);
    trace += name + ">";
  }
  Task<> Handle(int value, CancellationToken token) {
    trace += fmt::format("<{}", value);
    co_await Seconds(1, token);
    trace += ">";
  }

  std::string trace;
};

TEST_F(AsyncTest, QueuedJobsNeverOverlapWhateverHappensToThem) {
  TaskQueue queue;
  // Stopping the returned task does not cut the job short: "a" still ends before "b" starts.
  queue.Enqueue([this] { return Work("a", 2); }).Stop();
  Task<> failing = queue.Enqueue([] { throw IoError("full"); });
  queue.Enqueue([&] {
    queue.Enqueue([this] { return Work("c", 0); });
    return Work("b", 1);
  });
  EXPECT_EQ(Await(queue.Enqueue([] { return 7; })), 7);
  // Queued after "c", so awaiting it also waits for "c".
  EXPECT_EQ(Await(queue.Enqueue([] { return Completed(8); })), 8);
  EXPECT_EQ(trace, "<aa><bb><cc>");
  EXPECT_THROW(failing.Result(), IoError);
}

TEST_F(AsyncTest, DisposalCancelsWorkAndHappensOnce) {
  struct Uploader : DisposableWithCts {
    Task<> Upload() { co_await Seconds(100, Token()); }
  } uploader;
  Task<> upload = uploader.Upload();
  uploader.Dispose();
  Step();
  EXPECT_TRUE(upload.WasCancelled());
  EXPECT_THAT([&] { uploader.Dispose(); },
              testing::ThrowsMessage<ObjectDisposedException>(testing::StartsWith("Uploader")));
}

TEST_F(AsyncTest, EventSubscriptionsHearEveryLaterValueUntilTheyEnd) {
  AsyncEvent<int> event(5);
  CancellationSource source;
  Subscription first = event.Subscribe({this, [&](int value) { trace += std::to_string(value); }});
  event.Subscribe({this, [&] { trace += "t"; }}, source.Token());
  Subscription awaiting = event.SubscribeAwait({this, &AsyncTest::Handle});

  event.Invoke(5);
  event.Invoke(5);
  RunFor(1.1f);
  // Both values of 5 are heard, though equal to the initial one, and the awaited handlers overlap.
  EXPECT_EQ(std::exchange(trace, ""), "5t<55t<5>>");

  first.Dispose();
  source.Cancel();
  event.Invoke(6);
  awaiting.Dispose();
  event.Subscribe({this, [&] { trace += "late"; }});
  event.Dispose();
  event.Invoke(7);
  RunFor(1.1f);
  // Disposing the subscription cancels its handler, so the closing mark is missing.
  EXPECT_EQ(trace, "<6");
}

}  // namespace
