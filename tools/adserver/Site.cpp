/*
 * Builds the sample site's answers from fixed tables and the files in its folder. sampleAnswer
 * matches the path against the tables and then the remaining routes, and fills a template or loads
 * a file for it. The pages share the list of apps, and filled puts the common style into each
 * template. Nothing is cached, so an edited file shows at the next request.
 */
#include "adserver/Site.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace adserver {

namespace {

/// The made-up apps that the pages advertise. Each has a picture, `site/pictures/ID.jpg`.
struct App {
  const char* id;
  const char* name;
  const char* blurb;
};
// The order matters: an ad's number picks an app by its index here.
constexpr std::array APPS{
    App{"hoshi", "星わたしの夜", "星をつないで、迷子を家まで送ろう"},
    App{"ame", "雨やどり停留所", "雨がやむまでの、五分の物語"},
    App{"yubin", "夕やけ郵便局", "宛名のない手紙を、推理で届ける"},
    App{"sanpo", "こいぬと朝さんぽ", "一筆書きで、町をぐるりとひと回り"},
    App{"toge", "峠のだんご屋", "旅人をもてなす、のんびり茶屋ぐらし"},
    App{"majo", "魔女の忘れもの", "赤い月の森で、さがしもの"},
};

/// Links to this path stay inside an ad's view: it is the NG list's entry and the link rule's fragment.
constexpr const char* INSIDE = "/inside/";

// Looked up by the exact path, without the query.
const std::map<std::string, std::string> TEXTS{
    {"/api_v1/ad_ng_list.php", std::string(INSIDE) + "\r\nframes.example\r\n"},
    {"/api_v1/get_ironsorce.php", "ironsorce_and=sample-android-key"},
    {"/install/quon_install.php", "ok"},
    {"/APN/regist.php", "ok"},
    {"/firebase/get_firebase_stat.php", "1"},
    {"/tenjin/get_tenjin_stat.php", "1"},
};

/// Ad pages, by the file that lays them out.
const std::map<std::string, std::string> ADS{
    {"/ad/quon/quon_fotter.php", "banner.html"},     {"/ad/quon/quon_header.php", "banner.html"},
    {"/ad/quon/quon_feed.php", "banner.html"},       {"/ad/quon/quon_600_500.php", "rectangle.html"},
    {"/ad/quon/quon_300_180.php", "picture.html"},   {"/ad/quon/quon_icon.php", "picture.html"},
    {"/app_cm/300x250_disp_ver2.php", "house.html"},
};

/// Pages that the game opens in the browser, by their heading.
const std::map<std::string, std::string> NOTICES{
    {"/qz-quon", "クオンタ"},           {"/qz-friend", "友だち追加"},
    {"/api_v1/tw_common.php", "投稿"},  {INSIDE, "広告について"},
    {"/api_v1/line_ver2.php", "投稿"},  {"/api_v1/fb.php", "投稿"},
    {"/api_v1/review.php", "レビュー"}, {"/app_p/privacy.html", "プライバシーポリシー"},
};

// A file that cannot be opened gives an empty string and no error; picture relies on that for its
// 404.
std::string siteFile(const std::string& name) {
  std::ostringstream bytes;
  bytes << std::ifstream(std::string(SITE_DIR "/") + name, std::ios::binary).rdbuf();
  return bytes.str();
}

/// The file with each `{{key}}` replaced.
std::string filled(const std::string& file, std::map<std::string, std::string> values) {
  std::string text = siteFile(file);
  // Set for every template, replacing a "style" that the caller may have passed.
  values["style"] = "<style>" + siteFile("style.css") + "</style>";
  for (const auto& [key, value] : values) {
    const std::string mark = "{{" + key + "}}";
    // The search goes on behind the inserted value, so a value that contains its own mark cannot
    // be expanded without end. Keys are handled in sorted order, so marks of later keys inside an
    // inserted value are still replaced.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

std::string about(const App& app, const std::string& file) {
  return filled(file, {{"id", app.id}, {"name", app.name}, {"blurb", app.blurb}});
}

// Each row is filled on its own first, and the joined rows then become one value of the outer
// page.
Answer wall() {
  std::string rows;
  for (const App& app : APPS) rows += about(app, "wall-row.html");
  return {filled("wall.html", {{"rows", rows}})};
}

Answer picture(const std::filesystem::path& path) {
  // Only the last part of the path counts: "/pictures/a/b.jpg" reads "pictures/b.jpg".
  std::string bytes = siteFile("pictures/" + path.filename().string());
  if (bytes.empty()) return Answer::failure(404);
  return {std::move(bytes), 200, path.extension() == ".png" ? "image/png" : "image/jpeg"};
}

}  // namespace

Answer sampleAnswer(const Request& request) {
  const std::string path = request.path();
  if (TEXTS.contains(path)) return {TEXTS.at(path), 200, "text/plain"};
  if (NOTICES.contains(path)) return {filled("notice.html", {{"name", NOTICES.at(path)}})};
  // With six apps, "xram=8" picks index 2, "yubin". A missing or non-numeric value reads as 0 and
  // picks the first app.
  if (ADS.contains(path)) {
    // The random tail of the address picks the app, so that a reload shows another.
    return {
        about(APPS[std::strtoul(request.value("xram").c_str(), nullptr, 10) % APPS.size()], ADS.at(path))};
  }
  if (path == "/prof/index_ver3.php") return wall();
  if (path == "/api_v1/get_reword_ver3.php") return {siteFile("videos.json"), 200, "application/json"};
  if (path.starts_with("/pictures/")) return picture(path);
  // An app's own page is found by its id, so "/apps/ame" shows a notice with that app's name;
  // whatever matches nothing ends as a 404.
  const auto app =
      std::ranges::find_if(APPS, [&](const App& one) { return path == std::string("/apps/") + one.id; });
  return app != APPS.end() ? Answer{filled("notice.html", {{"name", app->name}})} : Answer::failure(404);
}

std::string sampleConfig(const std::string& host) {
  // The ordered kind of JSON keeps the keys as listed here instead of sorting them. All domains
  // name the one host, since one server plays all the parts. A missing or malformed keys.json
  // makes the parser throw.
  const nlohmann::ordered_json config{
      {"domain", host},       {"push_domain", host},
      {"stats_domain", host}, {"privacy_domain", host},
      {"link_host", INSIDE},  {"network_keys", nlohmann::json::parse(siteFile("keys.json"))}};
  return config.dump(2) + "\n";
}

}  // namespace adserver
