/*
 * Sends requests to a scripted local server and checks the replies, the failures and what is left
 * in the loop. Replies come from the loop and not from inside get, so fetch starts a request, lets
 * the loop run and hands back what has arrived. The Url tests at the end work on text alone and
 * need neither server nor loop.
 */
#include <gmock/gmock.h>

#include "runtime/Files.h"
#include "runtime/Headless.h"
#include "runtime/net/Url.h"
#include "support/LocalServer.h"

namespace rt {
namespace {

using adserver::Answer;

class HttpTest : public testing::Test {
 protected:
  HttpReply fetch(HttpRequest request) {
    std::optional<HttpReply> reply;
    const auto handle = http.get(std::move(request), [&](const HttpReply& got) { reply = got; });
    EXPECT_FALSE(reply) << "answered from inside get";
    headless.wait(10);
    // Throws if no reply came within the wait, which ends the test.
    return reply.value();
  }

  quonta::test::LocalServer server;
  TemporaryFolder folder;
  Headless headless{folder.path(), folder.path()};
  Http& http = headless.runtime.http;
};

TEST_F(HttpTest, FetchesThroughRedirectsAndThenLeavesTheLoopIdle) {
  server.script("/old", Answer::redirect("/new?a=1"));
  server.script("/new", Answer::text("こんにちは"));
  const HttpReply reply = fetch({server.url("/old?z=%2F&b="), "application/json"});
  EXPECT_TRUE(reply.ok()) << reply.error;
  EXPECT_EQ(reply.body, "こんにちは");
  EXPECT_EQ(reply.url, server.url("/new?a=1"));
  ASSERT_EQ(server.requests().size(), 2u);
  // The target must arrive as it was written: %2F is not decoded, and the empty b stays.
  EXPECT_EQ(server.requests()[0].target, "/old?z=%2F&b=");
  EXPECT_EQ(server.requests()[0].contentType, "application/json");

  // Without frames, only something left over from the request could still be due; infinity means
  // that nothing is.
  headless.runtime.loop.setFrameRate(0);
  headless.wait(10);
  EXPECT_EQ(headless.runtime.loop.nextDue(), std::numeric_limits<double>::infinity());
}

TEST_F(HttpTest, BadAnswersAreFailures) {
  const std::string secret = folder.path() + "/secret";
  writeFile(secret, "secret");
  // The fifth answer redirects /bad to itself, round and round. The last one leads from the web to
  // a local file, whose content must not turn up in the body.
  for (const Answer& answer : {Answer::failure(404), Answer::failure(500), Answer::endless(), Answer::cut(),
                               Answer::redirect("/bad"), Answer::redirect("file://" + secret)}) {
    server.script("/bad", answer);
    const HttpReply reply = fetch({server.url("/bad")});
    EXPECT_FALSE(reply.ok()) << answer.status << answer.location;
    EXPECT_THAT(reply.body, testing::Not(testing::HasSubstr("secret")));
  }
  // The temporary server is gone at the end of this statement, so nothing listens at its address
  // any more.
  const std::string gone = adserver::Server().url("/");
  EXPECT_FALSE(fetch({gone}).ok());
  EXPECT_FALSE(fetch({"file://" + secret}).ok());
}

TEST_F(HttpTest, AnEmptyHostNeverTurnsThePathIntoOne) {
  // The path begins with the real server's host. Were the empty host skipped, the request would
  // arrive there and show up in its list.
  EXPECT_FALSE(fetch({"http:///" + server.host() + "/qz-quon"}).ok());
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTest, AHangingRequestHoldsUpNothingAndCanBeAbandoned) {
  server.script("/slow", Answer::hang());
  std::string replies;
  const auto kept = http.get({server.url("/slow?kept")}, [&](const HttpReply& got) { replies += got.body; });
  auto dropped = http.get({server.url("/slow?dropped")}, [&](const HttpReply&) { replies += "dropped"; });
  headless.step(48);
  EXPECT_TRUE(fetch({server.url("/qz-quon")}).ok());
  EXPECT_EQ(http.pending(), 2);

  dropped.cancel();
  // The new answer also reaches the request that is already waiting. The cancelled one must stay
  // silent, so only "late" is noted.
  server.script("/slow", Answer::text("late"));
  headless.step();
  EXPECT_EQ(replies, "late");
  EXPECT_FALSE(kept.active());
  EXPECT_EQ(http.pending(), 0);
}

TEST(Url, EncodesAndDecodesValues) {
  EXPECT_EQ(percentEncode("a-1_~. &=鍵"), "a-1_~.%20%26%3D%E9%8D%B5");
  // A plus stays a plus, and an escape that is malformed or cut short is left as it stands.
  EXPECT_EQ(percentDecode("%E9%8d%B5+%2B%zz%4"), "鍵 +%zz%4");
}

TEST(Url, TellsWebAddressesFromOthers) {
  for (const char* url : {"http://a", "HTTPS://a.example:8/b?c#d"}) EXPECT_TRUE(isWebUrl(url)) << url;
  for (const char* url : {"", "http://", "http:///a", "http://:80/", "http:a", "file:///etc/passwd", "tel:1",
                          "javascript:go('http://a')", "httpx://a", "http://a/b\nc", "//a"}) {
    EXPECT_FALSE(isWebUrl(url)) << url;
  }
}

TEST(Url, ResolvesLinks) {
  const std::pair<const char*, const char*> cases[]{
      {"c.png", "http://h:8/a/c.png"}, {"../c?d", "http://h:8/c?d"},       {" /x y\n", "http://h:8/x%20y"},
      {"//other/", "http://other/"},   {"#top", "http://h:8/a/b?q=1#top"}, {"?r=2", "http://h:8/a/b?r=2"},
      {"file:///etc", "file:///etc"}};
  // A link of only a fragment keeps the base's query, and one of only a query replaces it. Spaces
  // around a link are dropped, one inside becomes %20, and a link with its own scheme comes back
  // unchanged.
  for (const auto& [link, whole] : cases) EXPECT_EQ(resolveUrl("http://h:8/a/b?q=1", link), whole);
}

}  // namespace
}  // namespace rt
