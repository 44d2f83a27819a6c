// Reads the scripts, art and sounds of the source tree and prints one line for each fault.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "contentcheck/ArtCheck.h"
#include "contentcheck/ScriptCheck.h"
#include "contentcheck/StageCheck.h"
#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace {

using namespace contentcheck;

// Searches depth first through nested clips, but not through groups. The first placement of that
// name ends the search at its level, and if it is not a field the result there is null. The
// pointer leads into the given placements and lives no longer than they do.
const rt::Placement::Field* findField(const std::vector<rt::Placement>& placements, std::string_view name) {
  for (const rt::Placement& placement : placements) {
    if (placement.name == name) return std::get_if<rt::Placement::Field>(&placement.content);
    const auto* clip = std::get_if<std::shared_ptr<const rt::ClipDef>>(&placement.content);
    if (const auto* found = clip ? findField((*clip)->placements, name) : nullptr) return found;
  }
  return nullptr;
}

std::vector<quonta::StageRow> readStages(const std::string& root) {
  const auto text = rt::readFile(root + "/textfile/" + quonta::STAGE_DATA_FILE).value_or("");
  return quonta::parseStageTable(quonta::MyUtil::textFieldToArrayArray(text, "\t", 0, 0));
}

/// With tags, only the faults of those stages; without, those of every stage and of all other art.
Findings check(const std::string& root, const std::vector<std::string>& tags) {
  // The checks reach the runtime through rt::runtime(), so this comes first and must outlive them.
  rt::Headless headless(root, "");
  rt::Library& library = headless.runtime.library;
  const auto wanted = [&](const std::string& tag) {
    return tags.empty() || std::ranges::count(tags, tag) > 0;
  };
  // Sounds belong to no stage and are checked whatever the tags are.
  Findings findings = checkSounds();
  const auto add = [&](const Findings& more) { findings.insert(findings.end(), more.begin(), more.end()); };

  const auto* window = findField(library.definition("GameScene")->placements, "_kaiwaTxt");
  if (!window) throw rt::Error("GameScene.svg: the child _kaiwaTxt is missing");
  ScriptCheck scripts(window->box, window->format);
  const auto stages = readStages(root);
  for (const quonta::StageRow& stage : stages) {
    // Every script is read, because no line may serve two stages.
    const auto tsv = rt::readFile(root + "/textfile/scenario/" + stage.tag + ".tsv");
    // A missing script is read as empty, so each block that the stage needs is reported as
    // missing.
    const Findings inScript = scripts.check(stage, scriptItems(stage.tag), tsv.value_or(""));
    // A stage with neither script nor art folder is passed over in a full run, but naming its tag
    // brings out its faults.
    const bool present =
        tsv || std::filesystem::exists(root + "/assets/stages/" + stage.tag) || !tags.empty();
    if (!present || !wanted(stage.tag)) continue;
    add(inScript);
    add(checkStageFiles(stage));
  }
  // Without this, a mistyped tag would match nothing and add no finding of its own.
  for (const std::string& tag : tags) {
    if (std::ranges::count(stages, tag, &quonta::StageRow::tag) == 0) add({tag + ": there is no such stage"});
  }

  // One object serves all names, so art that several files share is drawn once.
  ArtCheck art;
  for (const std::string& name : library.names()) {
    // Art belongs to the stage whose tag is the name of its folder, so with tags the art in other
    // folders is left out.
    if (wanted(std::filesystem::path(library.pathOf(name)).parent_path().filename())) add(art.check(name));
  }
  return findings;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> tags;
  CLI::App app("Checks the scripts, art and sounds of the source tree.");
  app.add_option("tags", tags, "the stages to check (default: everything)");
  CLI11_PARSE(app, argc, argv);
  try {
    const Findings findings = check(SOURCE_DIR, tags);
    for (const std::string& finding : findings) std::cout << finding << '\n';
    if (findings.empty()) std::cout << "content ok\n";
    // The exit status is 0 only when there is no finding, so a calling script can rely on it.
    return findings.empty() ? 0 : 1;
  } catch (const rt::Error& error) {
    std::cout << error.what() << '\n';
    return 1;
  }
}
