/*
 * Runs an ApiHelper against the scripted local server and collects what its two callbacks hear, in
 * order, in one list of texts. The tests let time pass and then compare that list or the number of
 * requests the server has had. The last test goes through the whole app instead, with the
 * mediation as the one whose request is held.
 */
#include "Phone.h"

namespace quonta::test {
namespace {

constexpr const char* PATH = "/list";

struct ApiHelperTest : testing::Test {
  void load(Answer answer, int retryCount) {
    phone.server.script(PATH, std::move(answer));
    helper.load(
        phone.server.url(PATH), [this](const std::string& reply) { heard.push_back("reply " + reply); },
        [this](const std::string& description, bool end) {
          // Eight characters are just enough for "Timeout." or "IOError.", so the expectations do
          // not hang on the rest of the description.
          heard.push_back(description.substr(0, 8) + (end ? " end" : ""));
        },
        retryCount);
  }

  Phone phone{adList({})};
  ApiHelper helper{phone.app.main()};
  Texts heard;
};

TEST_F(ApiHelperTest, GivesUpAfterItsRetries) {
  load(Answer::hang(), 2);
  // Two retries make three attempts: two have timed out after 59 s and the third by 61 s, and only
  // that one carries the end flag.
  phone.idle(59 * SECOND);
  EXPECT_THAT(heard, ElementsAre("Timeout.", "Timeout."));
  phone.idle(2 * SECOND);
  EXPECT_THAT(heard, ElementsAre("Timeout.", "Timeout.", "Timeout. end"));
  phone.idle(MINUTE);
  EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ApiHelperTest, AFailureInTheBackgroundWaitsForTheResume) {
  phone.app.runtime().deactivate();
  load(Answer::failure(500), 1);
  phone.idle(MINUTE);
  EXPECT_EQ(phone.requestsFor(PATH), 1);

  phone.server.script(PATH, Answer::text(""));
  helper.resume();
  phone.idle(SECOND);
  // Nothing is held any more, so a second suspend and resume must not send the request again.
  helper.suspend();
  helper.resume();
  phone.idle(MINUTE);
  EXPECT_THAT(heard, ElementsAre("IOError.", "reply "));
  EXPECT_EQ(phone.requestsFor(PATH), 2);
}

TEST_F(ApiHelperTest, TheGamesResumeSendsTheMediationsHeldRequestAtOnce) {
  phone.server.script(LIST_PATH, Answer::failure(503));
  phone.idle(60 * MINUTE + 30 * SECOND);
  EXPECT_EQ(phone.requestsFor(LIST_PATH), 4);
  phone.app.leaveFor(100);
  EXPECT_EQ(phone.requestsFor(LIST_PATH), 5);
  phone.server.unscript(LIST_PATH);
  phone.app.wait(SECOND);
  EXPECT_TRUE(phone.videos().isAdAvailable());
}

}  // namespace
}  // namespace quonta::test
