/*
 * Shows the ad units and their states as marked-up text over a filled rectangle. Each refresh
 * reads the mediation's current pool, rebuilds the whole markup and fits the background to the
 * measured text. The panel holds only a plain pointer to the mediation, so `dispose` has to be
 * called before the mediation goes away.
 */
#include "video/Debugger.h"

#include <algorithm>
#include <ctime>

#include "runtime/Runtime.h"
#include "video/VideoRewardMediation.h"

namespace quonta {
namespace {

constexpr rt::Rgb BACKGROUND = 0x000033;
constexpr double RIGHT_MARGIN = 5;
const rt::TextFormat FORMAT{.font = "BIZ UDPGothic", .size = 11, .weight = 400, .color = 0xffffff};

constexpr const char* NORMAL = "#FFFFFF";
constexpr const char* ERROR = "#FF5555";
constexpr const char* ENABLE = "#55FFFF";
constexpr const char* DISABLE = "#888888";

struct StatusStyle {
  AdUnitStatus status;
  const char* label;
  const char* color;
};
// The labels are padded to one width.
constexpr StatusStyle STATUS_STYLES[]{
    {AdUnitStatus::NOT_AVAILABLE, "利用不可", DISABLE}, {AdUnitStatus::INITIAL, "初期化中", NORMAL},
    {AdUnitStatus::LOADING, "取得中…", NORMAL},         {AdUnitStatus::LOAD_FAILED, "取得失敗", ERROR},
    {AdUnitStatus::READY, "取得済\u3000", ENABLE},      {AdUnitStatus::NEEDS_LOAD, "要再取得", NORMAL},
    {AdUnitStatus::ERROR, "エラー\u3000", ERROR},
};
constexpr ByAdType<const char*> HEADINGS{"REWARD", "INTERSTITIAL"};

// `std::tm` counts months from 0, hence the added 1. Numbers are not padded: five past nine and 8
// seconds on 7 March becomes "3/7 9:5:8".
std::string timeText(std::optional<std::int64_t> unixSeconds) {
  if (!unixSeconds) return "-";
  const std::time_t time = *unixSeconds;
  const std::tm local = *std::localtime(&time);
  using std::to_string;
  return to_string(local.tm_mon + 1) + "/" + to_string(local.tm_mday) + " " + to_string(local.tm_hour) + ":" +
         to_string(local.tm_min) + ":" + to_string(local.tm_sec);
}

std::string unitLine(const AdUnit& unit) {
  // The result of the search is used unchecked, so `STATUS_STYLES` must have a row for each value
  // of `AdUnitStatus`.
  const StatusStyle& style = *std::ranges::find(STATUS_STYLES, unit.status(), &StatusStyle::status);
  // Prefix and title come from the ad list, so they are escaped to keep them from being read as
  // markup.
  return std::string("[<font color=\"") + style.color + "\">" + style.label + "</font>] " +
         rt::TextField::escapeMarkup(unit.prefix + " (" + unit.title + ")") + "<br>";
}

std::string typeLines(AdType type, const AdUnitPool::Groups& groups) {
  const std::string rule = std::string(15, '=') + "<br>";
  std::string lines = rule + HEADINGS[type] + "<br>" + rule;
  for (const auto& group : groups) {
    for (const auto& unit : group) lines += unitLine(*unit);
    lines += std::string(20, '-') + "<br>";
  }
  return lines;
}

}  // namespace

Debugger::Debugger(const VideoRewardMediation& vrm, int refreshIntervalSec)
    : vrm_(&vrm),
      background_(add<rt::Shape>()),
      text_(add<rt::TextField>(rt::Rect{0, 0, 100, 100}, FORMAT)),
      refreshTimer_(rt::runtime().loop.every(refreshIntervalSec * 1000.0, [this] { refresh(); })),
      tapped_(onRelease.connect([this](const rt::PointerEvent&) { refresh(); })) {
  name = "Debugger";
  text_.name = "text";
  text_.mouseEnabled = false;
  show("Loading...");
  refresh();
}

void Debugger::refresh() {
  const AdUnitPool::Table* pool = vrm_ ? vrm_->adPool_Test() : nullptr;
  // Before the first ad list there is no pool, and the "Loading..." text stays.
  if (!pool) return;
  std::string markup = "広告プール更新日時: " + timeText(vrm_->lastAdPoolUpdatedAt) + "<br>" +
                       "リロード日時: " + timeText(vrm_->lastAdReloadedAt) + "<br><br>";
  for (const auto& [type, groups] : *pool) markup += typeLines(type, groups);
  show(markup);
  if (parent()) parent()->raise(*this);
}

void Debugger::show(const std::string& markup) {
  text_.setHtmlText(markup);
  text_.setBox({0, 0, text_.textWidth(), text_.textHeight()});
  // Without this, a wider rectangle from an earlier refresh would remain behind shorter text. For
  // text 200 wide the new one is 205 wide.
  background_.clear();
  background_.fill(rt::Outline::rectangle({0, 0, text_.box().width + RIGHT_MARGIN, text_.box().height}),
                   BACKGROUND);
}

void Debugger::dispose() {
  // With `vrm_` null a later `refresh` returns before it reaches the text and the background,
  // which `removeChildren` takes off the panel.
  vrm_ = nullptr;
  refreshTimer_.cancel();
  tapped_.cancel();
  removeChildren();
}

}  // namespace quonta
