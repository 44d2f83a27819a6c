/*
 * Draws small SVG files as clips and checks their structure, frames, hit zones, faults and
 * colours, and then how long the library keeps what it has read. The clip tests write their files
 * through Drawings, show a clip on its stage and look at pixels or at the clip tree. Most library
 * tests work on a folder and a Library of their own: they read a file, rewrite it in another
 * colour, and tell from the colour that comes back whether the old reading was kept or the file
 * was read again.
 */
#include <gmock/gmock.h>

#include "runtime/Error.h"
#include "runtime/clip/Art.h"
#include "runtime/clip/ClipDef.h"
#include "runtime/clip/Library.h"
#include "support/Drawings.h"

namespace {

using test::Drawings;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Lets each edge be off by up to 0.6. Both directions are needed: with one alone, a rectangle far
// too small or far too large would pass.
void expectNear(const rt::Rect& actual, const rt::Rect& expected) {
  EXPECT_TRUE(actual.inflated(0.6).contains(expected) && expected.inflated(0.6).contains(actual))
      << actual.x << ' ' << actual.y << ' ' << actual.width << ' ' << actual.height;
}

TEST(Clip, NamedChildrenTakeTheirOriginAndStyleFromTheGroupsAroundThem) {
  Drawings world({{"A", R"svg(<g transform="translate(100 50)" fill="#f00">
      <g data-name="_lid" transform="translate(10 0) scale(2)"><rect x="-5" y="-5" width="10" height="10"/></g>
      <rect data-name="_spare" display="none" x="40" width="10" height="10"/></g>)svg"}});
  rt::Clip& clip = world.show("A");
  // The offsets of the groups add up: 100 + 10 across and 50 + 0 down. The scale of 2 makes the
  // square of 10 appear 20 wide.
  EXPECT_EQ(clip.child("_lid").position(), (rt::Point{110, 50}));
  EXPECT_NEAR(clip.child("_lid").width(), 20, 0.1);
  EXPECT_EQ(world.colorAt(102, 42), 0xff0000u);
  // This point lies inside _spare, which stands at 140 to 150 but is not displayed.
  EXPECT_NE(world.colorAt(145, 55), 0xff0000u);
  // A hidden child still counts towards the bounds: the lid covers 100 to 120 and _spare 140 to
  // 150, which gives a width of 50.
  expectNear(clip.localBounds(), {100, 40, 50, 20});
}

TEST(Clip, BorrowsShapesGradientsAndStructureWithoutMixingUpIds) {
  // Two files use the id "paint". A square in A must get the green one from the kit, while the
  // tile borrowed from Other must keep the blue one of its own file.
  Drawings world({
      {"kit/materials", R"(<linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
          <g id="key"><rect data-frame="1" width="10" height="10" fill="#111"/>
                      <rect data-frame="2" width="10" height="10" fill="#222"/></g>)"},
      {"Other", R"svg(<linearGradient id="paint"><stop stop-color="#00f"/></linearGradient>
          <rect id="tile" display="none" width="10" height="10" fill="url(#paint)"/>)svg"},
      {"A", R"svg(<rect width="10" height="10" fill="url(#paint)"/><use href="Other.svg#tile" x="20"/>
          <use data-name="_up" href="#key" x="40"/><use href="#key" x="60" data-set="frame 2"/>)svg"},
  });
  rt::Clip& clip = world.show("A");
  EXPECT_EQ(world.colorAt(5, 5), 0x00ff00u);
  EXPECT_EQ(world.colorAt(25, 5), 0x0000ffu);
  EXPECT_EQ(world.colorAt(45, 5), 0x111111u);
  EXPECT_EQ(world.colorAt(65, 5), 0x222222u);
  // The two frames belong to the borrowed key, not to the clip that borrows it, so moving _up to
  // frame 2 is a matter for _up alone.
  EXPECT_EQ(clip.totalFrames(), 1);
  clip.child("_up").gotoAndStop(2);
  EXPECT_EQ(world.colorAt(45, 5), 0x222222u);
}

TEST(Clip, PlaysKeysLabelsStopsAndScriptsWithoutUndoingWhatCodeSet) {
  // The clip takes its labels, stops and length from #pop. The dialog exists on frames 2 to 8, and
  // its keys move it from 40 at frame 2 to 0 at frame 6.
  Drawings world(
      {{"kit/ui", R"(<g id="pop" data-labels="OPEN:2 END:6" data-stops="1 6" data-frames="8"/>)"},
       {"A",
        R"(<svg data-like="#pop"><g data-name="_dialog" data-frame="2-8" data-keys="2: x 40; 6: x 0"/></svg>)"}});
  rt::Clip& clip = world.show("A");
  rt::Clip& dialog = clip.child("_dialog");
  rt::Container& added = clip.add<rt::Container>();
  int ends = 0;
  clip.addFrameScript(8, [&] { ++ends; });
  // Set by code while the dialog is not on show; the keys must add to this value and not replace
  // it.
  dialog.x = 100;
  EXPECT_FALSE(dialog.isShown());

  clip.gotoAndPlay("OPEN");
  // Two steps from frame 2 lead to frame 4, halfway between the keys, where the offset is 20: 100
  // + 20 gives 120. The label OPEN still applies there, but frame 4 carries none itself.
  world.headless.step(2);
  EXPECT_EQ(clip.currentLabel(), "OPEN");
  EXPECT_EQ(clip.currentFrameLabel(), "");
  EXPECT_DOUBLE_EQ(dialog.localToGlobal().x, 120);
  // Ten steps would run past the end, but the stop on frame 6 holds the clip there.
  world.headless.step(10);
  EXPECT_EQ(clip.currentFrameLabel(), "END");
  // Goes on over 7 and 8, where the script runs once, and round to the stop on frame 1. Neither
  // the added container nor the dialog may be lost or made anew on the way.
  clip.play();
  world.headless.step(10);
  EXPECT_EQ(clip.currentFrame(), 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(added.parent(), &clip);
  EXPECT_EQ(&clip.child("_dialog"), &dialog);
}

TEST(Clip, ZonesFollowTheirGeometry) {
  struct Case {
    const char* shape;
    rt::Point inside, outside;
  };
  // Most outside points lie within the shape's bounding box, so testing the box alone would fail.
  // For the circle, 66,66 is 16 off both ways, about 22.6 from the centre with a radius of 20. The
  // paths cover flags written without spaces ("0140" is 0, 1, 40), a large arc, a hole, and a
  // curve whose control point is mirrored from the one before.
  for (const auto& [shape, inside, outside] : {
           Case{R"(circle cx="50" cy="50" r="20")", {50, 68}, {66, 66}},
           Case{R"(polygon points="0,0 40,0 0,40")", {10, 10}, {25, 25}},
           Case{R"(path d="m10 50a20 20 0 0140 0z")", {30, 32}, {30, 55}},
           Case{R"(path d="M10 50A20 20 0 1 0 30 30L30 50Z")", {40, 60}, {20, 40}},
           Case{R"(path d="M0 0h60v60H0zM20 20v20h20V20z")", {10, 30}, {30, 30}},
           Case{R"(path d="M0 0q20 40 40 0t40 0z")", {60, -15}, {60, 10}},
       }) {
    Drawings world({{"A", std::string("<") + shape + R"( data-name="_zone" data-zone=""/>)"}});
    const rt::Clip& zone = world.show("A").child("_zone");
    EXPECT_EQ(&world.stage.targetAt(inside), &zone) << shape;
    // Where no zone is hit, the stage itself is the target.
    EXPECT_EQ(&world.stage.targetAt(outside), &world.stage) << shape;
  }
}

TEST(Clip, EveryFaultNamesTheFileAndTheCulprit) {
  for (const auto& [inside, culprit] : std::map<std::string, std::string>{
           {"<g>\n<rect></g>", "A.svg:2"},
           {R"(<use href="#nowhere"/>)", "#nowhere"},
           {R"svg(<rect width="9" height="9" fill="url(#unpainted)"/>)svg", "#unpainted"},
           {R"(<g id="loop"><use href="#loop"/></g>)", "borrows itself"},
           {R"(<g id="twin"/><g id="twin"/>)", "twin"},
           {R"(<g data-name="_lid"><g data-keys="2: wobble 3"/></g>)", "_lid: \"wobble\""},
           {R"(<g data-name="_lid" data-set="frame 4"/>)", "_lid: frame 4"},
           {R"(<g data-name="_lid" data-set="_hinge hide"/>)", "_hinge is missing"},
       }) {
    Drawings world({{"A", inside}});
    // Rendering belongs to the check, since a fault in the paint may come up only when the art is
    // drawn.
    const auto showAndDraw = [&] {
      world.show("A");
      world.headless.render();
    };
    EXPECT_THAT(showAndDraw, ThrowsMessage<rt::Error>(AllOf(HasSubstr("A.svg"), HasSubstr(culprit))));
  }
  // For a file that isn't there, a clip is an error but a picture is merely null.
  Drawings empty;
  EXPECT_THAT([&] { empty.show("Absent"); }, ThrowsMessage<rt::Error>(HasSubstr("Absent.svg")));
  EXPECT_EQ(empty.headless.runtime.library.picture("Absent"), nullptr);
}

TEST(Library, SharesADefinitionWhileHeldAndLetsAnUnusedOneGo) {
  const rt::TemporaryFolder shelf;
  constexpr int FILES = 100;
  for (int i = 0; i < FILES; ++i) {
    rt::writeFile(
        shelf.path() + "/F" + std::to_string(i) + ".svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><rect width="9" height="9"/></svg>)");
  }
  rt::Library library(shelf.path());

  const auto held = library.definition("F0");
  const std::weak_ptr<const rt::ClipDef> letGo = library.definition("F1");
  // Ninety-eight further files push F1 out, which only a weak pointer watches. F0 is held, so
  // asking again must give the same object and not a second copy.
  for (int i = 2; i < FILES; ++i) library.definition("F" + std::to_string(i));
  EXPECT_EQ(library.definition("F0"), held);
  EXPECT_TRUE(letGo.expired());
  // The most recent are kept although nothing holds them.
  const std::weak_ptr<const rt::ClipDef> recent = library.definition("F98");
  EXPECT_FALSE(recent.expired());
}

/// What the clip's first still art would be drawn from.
std::string artOf(const rt::ClipDef& clip) {
  // Both at and get throw, so a clip whose first placement is not art ends the test instead of
  // giving some other text.
  const auto& art = std::get<std::shared_ptr<const rt::ArtDef>>(clip.placements.at(0).content);
  return art->markup(rt::ArtDef::Purpose::DRAW).body;
}

TEST(Clip, FadesOneShapeThroughItsPaintAndOverlappingShapesAsOnePicture) {
  // Red at half on white, 40 pixels wide; where a second shape lies over the first, a layer keeps the
  // overlap as light as the rest. Faded through its paint, a shape needs no layer as large as the view.
  const auto square = [](const char* x = "0") {
    return std::string(R"(<rect x=")") + x + R"(" width="40" height="40" fill="#f00"/>)";
  };
  const std::string blur =
      R"svg(<defs><filter id="soft"><feGaussianBlur stdDeviation="1"/></filter></defs>)svg";
  // The flag says whether the fade can go into the paint. That works for a single shape, also
  // through a link, but not for two shapes or under a filter.
  const std::vector<std::tuple<const char*, std::string, bool>> cases{
      {"a group of one", R"(<g opacity=".5">)" + square() + "</g>", true},
      {"a link to a group of one",
       R"(<use href="#one" opacity=".5"/><g id="one" display="none">)" + square() + "</g>", true},
      {"a group of two", R"(<g opacity=".5">)" + square() + square("20") + "</g>", false},
      {"a group of one under a filter",
       blur + R"svg(<g opacity=".5"><g filter="url(#soft)">)svg" + square() + "</g></g>", false},
  };
  for (const auto& [what, art, folded] : cases) {
    Drawings world({{"A", R"(<rect x="-20" y="-20" width="100" height="100" fill="#fff"/>)" + art}});
    world.show("A");
    // At 10 only the first square lies; at 30 the second one, starting at 20, lies over it. Half
    // red on white leaves green at 0x80. Two squares faded one by one would bring it down to about
    // 0x40 in the overlap.
    for (const int x : {10, 30}) {
      const rt::Rgb colour = world.colorAt(x, 10);
      EXPECT_EQ(colour >> 16, 0xffu) << what << " at " << x;
      EXPECT_NEAR(static_cast<int>(colour >> 8 & 0xff), 0x80, 1) << what << " at " << x;
    }
    const std::string body = artOf(*world.headless.runtime.library.definition("A"));
    // The leading space matters: it keeps attributes such as fill-opacity from being taken for a
    // layer's opacity.
    EXPECT_EQ(body.find(" opacity=") == std::string::npos, folded) << what;
  }
}

/// A folder of SVG files, each a square of one colour.
struct Shelf {
  /// More than the library keeps of what nothing holds.
  static constexpr int CROWD = 80;

  // The size goes into the view box only, so a rewritten file can be told from the old one by its
  // view box as well as by its colour.
  void write(const std::string& name, const char* colour, const char* size = "9") const {
    rt::writeFile(folder.path() + "/" + name + ".svg",
                  std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )") + size + " " +
                      size + R"("><rect width="9" height="9" fill=")" + colour + R"("/></svg>)");
  }
  /// CROWD files, named by the prefix and a number.
  void writeCrowd(const char* prefix) const {
    for (int i = 0; i < CROWD; ++i) write(prefix + std::to_string(i), "#000");
  }
  const std::string& path() const { return folder.path(); }

  rt::TemporaryFolder folder;
};

TEST(Library, ReadsAFileAgainOnceNothingUsesItWhileArtInUseKeepsItsFile) {
  const Shelf shelf;
  shelf.writeCrowd("F");
  shelf.write("Held", "#f00");
  shelf.write("LetGo", "#f00");
  rt::Library library(shelf.path());

  const auto held = library.definition("Held");
  library.definition("LetGo");
  // Pushes LetGo out of what the library keeps on its own account. Held stays, as the test has a
  // pointer to it.
  for (int i = 0; i < Shelf::CROWD; ++i) library.definition("F" + std::to_string(i));
  shelf.write("Held", "#00f", "5");
  shelf.write("LetGo", "#00f", "5");
  // Comes after the rewriting, so that the next question about LetGo has to go to the new file.
  library.forgetUnused();

  // While art is in use, its view box and content must go on coming from the same reading; a 5
  // here would mix the new file with the old art.
  EXPECT_EQ(library.viewBox("Held").width, 9);
  EXPECT_THAT(artOf(*held), HasSubstr("#f00"));
  EXPECT_EQ(library.definition("Held"), held);
  EXPECT_EQ(library.viewBox("LetGo").width, 5);
  EXPECT_THAT(artOf(*library.definition("LetGo")), HasSubstr("#00f"));
}

TEST(Library, KeepsWhatNothingHoldsForTheSceneLeftAndTheOneBeforeOnly) {
  const Shelf shelf;
  for (const char* name : {"First", "Second", "Again"}) shelf.write(name, "#f00");
  rt::Library library(shelf.path());
  const auto art = [&](const char* name) { return artOf(*library.definition(name)); };

  library.definition("First");
  library.definition("Again");
  library.leaveScene();
  library.definition("Second");
  library.leaveScene();
  for (const char* name : {"First", "Second", "Again"}) shelf.write(name, "#00f");
  // Asking for it counts as use in this third scene, which carries it over the next change of
  // scene.
  EXPECT_THAT(art("Again"), HasSubstr("#f00"));
  library.leaveScene();

  // First was last used two scenes before the one just left, so it is read again and comes back
  // blue. Second belongs to the scene before, and Again to the one just left.
  EXPECT_THAT(art("First"), HasSubstr("#00f"));
  EXPECT_THAT(art("Second"), HasSubstr("#f00"));
  EXPECT_THAT(art("Again"), HasSubstr("#f00"));
}

TEST(Library, ReadingForAPictureNeitherKeepsTheClipNorPushesOutThoseKept) {
  const Shelf shelf;
  shelf.writeCrowd("P");
  shelf.write("Screen", "#f00");
  rt::Library library(shelf.path());

  library.definition("Screen");
  // More files than the library keeps, yet Screen, which nothing holds, must not be pushed out by
  // them.
  for (int i = 0; i < Shelf::CROWD; ++i) library.definitionForPicture("P" + std::to_string(i));
  shelf.write("Screen", "#00f");
  shelf.write("P79", "#00f");
  library.forgetUnused();

  EXPECT_THAT(artOf(*library.definition("Screen")), HasSubstr("#f00"));
  // P79 was the last one read and would still be there if reading for a picture kept the clip.
  EXPECT_THAT(artOf(*library.definitionForPicture("P79")), HasSubstr("#00f"));
}

TEST(Library, APictureKeptForLaterDoesNotKeepItsFileParsed) {
  const Drawings world;  // for the raster cache that pictures are painted through
  const Shelf shelf;
  shelf.writeCrowd("F");
  shelf.write("Picture", "#f00");
  rt::Library library(shelf.path());

  const auto picture = library.picture("Picture");
  for (int i = 0; i < Shelf::CROWD; ++i) library.definition("F" + std::to_string(i));
  shelf.write("Picture", "#00f");
  library.forgetUnused();

  // The image is asked for only after the file was rewritten and the unused ones were dropped, so
  // its colour tells which reading it was painted from.
  EXPECT_EQ(picture->image()->at(5, 5), 0xff0000ffu);
}

}  // namespace
