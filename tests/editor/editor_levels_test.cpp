// The editor's level list, driven as a player would: buttons, the list, typed names.
#include <gtest/gtest.h>

#include "EditorFixture.h"
#include "editor/editing/EditorManag.h"
#include "editor/editing/SpawnPoint.h"
#include "editor/levelfile/LevelCodec.h"
#include "editor/levelfile/SaveSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

namespace C = game::EditorControls;

// Every helper that reads editor state goes through M(), which searches the scene on each call.
// That matters because Open() loads the editor again in the middle of some tests, and a manager
// pointer kept from before would belong to the old scene.
class EditorLevelsTest : public EditorSceneTest {
 protected:
  game::EditorManag* M() const { return engine->scene().FindObjectOfType<game::EditorManag>(); }
  std::string Name() const { return M()->MapNameFile; }
  std::string Message() const { return M()->message->text; }
  std::vector<std::string> Listed() const { return game::SaveSystem::ListLevels(); }
  // A level that cannot be read gives "", the same as an empty file. A comparison of bytes before
  // and after therefore proves something only if the first read is known not to be empty.
  std::string Bytes(const std::string& name) const {
    return eng::DataFiles::Read(game::SaveSystem::kFolder, name + game::SaveSystem::kExtension).value_or("");
  }
  // A level that does not decode marks the test as failed but still returns a count, so the caller
  // runs on.
  size_t Rows(const std::string& name) const {
    std::vector<game::TileData> rows;
    game::LevelReadError err;
    EXPECT_TRUE(game::DecodeLevel(Bytes(name), rows, err)) << name;
    return rows.size();
  }
  // Return is held for one frame and let go in the next, so that the press and the release each
  // get a frame of their own. The text goes to whichever field is taking input, so one must be
  // open before the call.
  void Type(const std::string& text) {
    In().Text(text);
    In().Key("return", true);
    Frames(1);
    In().Key("return", false);
    Frames(1);
  }
  // The save button; a name is typed when one is asked for.
  void Save(const std::string& name = "") {
    // For a level that already has a name no field opens, and the `name` argument is ignored.
    Click(C::kSave);
    if (Shown(C::kNameField)) Type(name);
  }
  void Choose(const std::string& name) {
    Click(C::kLoad);
    const auto& opts = M()->mapsOption;
    // An unknown name gives i == opts.size(), which the assertion below turns into a failure. The
    // assertion leaves only this helper, not the calling test.
    int i = static_cast<int>(std::find(opts.begin(), opts.end(), name) - opts.begin());
    ASSERT_LT(static_cast<size_t>(i), opts.size()) << name;
    // As the pop-up's entry does: the chosen entry again only closes the list.
    if (M()->mapList->value() == i) M()->mapList->Hide();
    else M()->mapList->SetValue(i);
    Frames(10);
  }
  void Delete() {
    Click(C::kDelete);
    ASSERT_TRUE(Shown(C::kDeletePanel));
    Click(C::kDeleteYes);
    // 30 frames of 0.02 s are 0.6 s, enough for both delays, 0.5 s together.
    Frames(30);  // 0.4 s, then the next level 0.1 s later
  }
};

TEST_F(EditorLevelsTest, AFirstSaveAsksANameAndRefusesBadOnesWithoutWriting) {
  EXPECT_EQ(Name(), "");
  EXPECT_TRUE(Listed().empty());
  Place({0, 0});
  Save("taken");
  ASSERT_EQ(Listed(), std::vector<std::string>{"taken"});
  // Save-as drops the name but keeps the elements, so the scene holds two while the stored level
  // has one. A refused save that wrote anyway would show as two rows in "taken".
  Click(C::kSaveAs);
  Place({5, 0});
  Click(C::kSave);
  ASSERT_TRUE(Shown(C::kNameField));
  struct Case {
    std::string name;
  };
  // The last two names clash with the stored level; "TAKEN" shows that the clash ignores case.
  const Case bad[] = {{""}, {"a/b"}, {"a\\b"}, {".hidden"}, {"bell\x07"}, {std::string(201, 'x')}, {"taken"}, {"TAKEN"}};
  for (const Case& c : bad) {
    if (c.name.find('\x07') != std::string::npos) {
      M()->endEditFileName(c.name);  // the field itself drops control characters
    } else {
      M()->mapTextInput->SetText(c.name);
      M()->mapTextInput->Submit();
      Frames(1);
      EXPECT_EQ(M()->mapTextInput->text(), c.name) << "the field keeps " << c.name;
    }
    EXPECT_FALSE(Message().empty()) << c.name;
    EXPECT_EQ(Name(), "") << c.name;
    EXPECT_EQ(Listed(), std::vector<std::string>{"taken"}) << c.name;
    EXPECT_EQ(Rows("taken"), 1u) << c.name;
  }
  // The field still holds the last refused name, so it is emptied before "fresh" is typed, and the
  // click makes it take input again.
  M()->mapTextInput->SetText("");
  Click(C::kNameField);
  Type("fresh");
  EXPECT_EQ(Name(), "fresh");
  EXPECT_EQ(M()->MapNum->text, "fresh");
  EXPECT_FALSE(Shown(C::kNameField));
  EXPECT_EQ(Rows("fresh"), 2u);
  EXPECT_TRUE(Played("coin"));
  // Saved again unchanged: the same bytes.
  const std::string first = Bytes("fresh");
  Save();
  EXPECT_EQ(Bytes("fresh"), first);
}

TEST_F(EditorLevelsTest, SavingAfterALoadWritesTheLoadedLevelAndSaveAsKeepsTheOld) {
  Place({0, 0});
  Save("A");
  Click(C::kSaveAs);
  Place({5, 0});
  Save("B");
  // Kept for both comparisons below: A must stay byte for byte the same through a save of B and a
  // save-as that starts from A.
  const std::string a = Bytes("A");
  Choose("A");
  EXPECT_EQ(Name(), "A");
  EXPECT_EQ(Tiles().size(), 1u);
  Choose("B");
  EXPECT_EQ(Name(), "B");
  EXPECT_EQ(Tiles().size(), 2u);
  ASSERT_NE(Place({15, 5}), nullptr);
  EXPECT_EQ(Tiles().size(), 3u);
  Save();
  EXPECT_EQ(Rows("B"), 3u);
  EXPECT_EQ(Bytes("A"), a);
  EXPECT_EQ(M()->MapNum->text, "B");
  // Save-as on A, then a save under C: A is whole, C written and chosen.
  Choose("A");
  // This element is never saved into A. The scene now has two, which is why C gets two rows while
  // A keeps its one.
  Place({15, 10});
  Click(C::kSaveAs);
  EXPECT_EQ(Name(), "");
  Save("C");
  Frames(5);
  EXPECT_EQ(Bytes("A"), a);
  EXPECT_EQ(Rows("C"), 2u);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(M()->mapsOption[static_cast<size_t>(M()->mapList->value())], "C");
}

// A write that fails on the way (the disk full, the game killed): a message, no "saved"
// sound, the stored file and the name as they were; the next save goes through.
TEST_F(EditorLevelsTest, AFailedSaveSaysSoAndKeepsTheStoredFileAndTheName) {
  Place({0, 0});
  Save("A");
  const std::string before = Bytes("A");
  ASSERT_FALSE(before.empty());
  Place({5, 0});
  // The first save has already played the clip, so Played() would be true whatever happens next.
  // Only the count tells whether a later save added one.
  auto coins = [&] {
    int n = 0;
    for (const auto& p : audio()->history()) n += p.clip == "coin";
    return n;
  };
  const int coinsBefore = coins();
  // The simulated crash hits one write only, so the second save below succeeds without anything
  // being reset.
  eng::SimulateWriteCrashForTests({eng::WriteCrash::At::BeforeRename, 0});
  Save();
  Frames(2);
  EXPECT_EQ(Bytes("A"), before);
  EXPECT_EQ(Name(), "A");
  EXPECT_NE(Message().find("cannot save A"), std::string::npos) << Message();
  EXPECT_EQ(coins(), coinsBefore);
  EXPECT_EQ(Listed(), std::vector<std::string>{"A"});
  Save();
  EXPECT_EQ(Rows("A"), 2u);
  EXPECT_EQ(coins(), coinsBefore + 1);
}

// A removal the system refuses: a message, the file whole and listed, the level still open under
// its name; asked again, it goes.
TEST_F(EditorLevelsTest, AFailedDeleteSaysSoAndKeepsTheLevel) {
  Place({0, 0});
  Save("A");
  const std::string before = Bytes("A");
  // Only the next removal is refused; the second Delete() works normally.
  eng::DataFiles::FailNextDeleteForTests();
  Delete();
  EXPECT_EQ(Bytes("A"), before);
  EXPECT_EQ(Name(), "A");
  EXPECT_EQ(Tiles().size(), 1u);
  EXPECT_EQ(Listed(), std::vector<std::string>{"A"});
  EXPECT_NE(Message().find("cannot delete A"), std::string::npos) << Message();
  Delete();
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(EditorLevelsTest, DeletingLoadsTheNextLevelAndTheLastLeavesAnEmptyScene) {
  // The names are in the order the list gives them, so "three" is what follows once "one" is gone.
  const std::vector<std::string> names{"one", "three", "two"};
  for (const std::string& n : names) {
    // New clears the name as well as the scene. Without it the second save would go to "one" and
    // never ask for a name.
    Click(C::kNew);
    Click(C::kConfirmYes);
    Place({0, 0});
    Save(n);
  }
  Choose("one");
  Click(C::kDelete);
  Click(C::kDeleteNo);
  // The same wait as in Delete(), so a removal that came late would still be caught.
  Frames(30);
  EXPECT_EQ(Listed().size(), 3u) << "no deletes the nothing";
  Delete();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"three", "two"}));
  EXPECT_EQ(Name(), "three");
  EXPECT_EQ(Tiles().size(), 1u);
  Delete();
  Delete();
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(Name(), "");
  EXPECT_TRUE(M()->mapsOption.empty());
  // An unsaved level: nothing deleted, the scene cleared.
  Place({0, 0});
  Delete();
  EXPECT_TRUE(Tiles().empty());
}

TEST_F(EditorLevelsTest, AnUnreadableLevelOpensUnnamedAndItsFileIsKept) {
  // The file is written straight to storage after SetUp has opened the editor, so the scene has to
  // be opened again to meet it.
  ASSERT_TRUE(eng::DataFiles::Write(game::SaveSystem::kFolder, std::string("bad") + game::SaveSystem::kExtension, "junk"));
  Open();
  EXPECT_EQ(Name(), "");
  EXPECT_TRUE(Tiles().empty());
  // rfind with position 0 matches only at the start of the text, so this tests the prefix and
  // leaves the reason after it open.
  EXPECT_EQ(Message().rfind("cannot read bad: ", 0), 0u) << Message();
  Place({0, 0});
  Click(C::kSave);
  EXPECT_TRUE(Shown(C::kNameField)) << "no save over the unreadable file";
  EXPECT_EQ(Bytes("bad"), "junk");
  EXPECT_EQ(Listed(), std::vector<std::string>{"bad"});
}

TEST_F(EditorLevelsTest, NewAndLeaveAskFirst) {
  Place({0, 0});
  Save("kept");
  Click(C::kNew);
  EXPECT_TRUE(Shown(C::kConfirm));
  Click(C::kNew);
  EXPECT_FALSE(Shown(C::kConfirm)) << "a second press hides the question";
  Click(C::kNew);
  Click(C::kConfirmYes);
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(Name(), "");
  EXPECT_EQ(Rows("kept"), 1u);
  Click(C::kLeave);
  EXPECT_TRUE(Shown(C::kConfirm));
  Click(C::kLeave);
  EXPECT_FALSE(Shown(C::kConfirm));
  // Saving an empty scene writes nothing.
  Save("empty");
  EXPECT_EQ(Listed(), std::vector<std::string>{"kept"});
}

TEST_F(EditorLevelsTest, TheSpawnHeightStepsByTenAndTravelsAsOneMarker) {
  auto markers = [this] {
    int n = 0;
    for (game::Tile* t : Tiles()) n += t->kind() == game::TileKind::kSpawnPoint ? 1 : 0;
    return n;
  };
  // The sign is looked up on each call, since Open() replaces the scene's objects.
  auto sign = [this] { return M()->RemoveTest[game::EditorManag::kSpawnSign1]->transform()->position().y; };
  EXPECT_NEAR(M()->offsetCharacter.y, game::kNeutralSpawnY, 1e-4f);
  Click(C::kSpawnDown);  // -7.17
  Click(C::kSpawnUp);
  Click(C::kSpawnUp);
  Click(C::kSpawnUp);    // 22.83: no upper limit
  EXPECT_NEAR(M()->offsetCharacter.y, 22.8289f, 1e-3f);
  // Set by hand so that one step of ten lands exactly on the limit: -5 to -15. The next press
  // would give -25 and must change nothing.
  M()->offsetCharacter.y = -5;
  Click(C::kSpawnDown);
  EXPECT_NEAR(M()->offsetCharacter.y, -15, 1e-4f);
  Click(C::kSpawnDown);
  EXPECT_NEAR(M()->offsetCharacter.y, -15, 1e-4f) << "no lower than -15";
  Frames(3);
  // Six presses have moved the height, yet there is one marker, not one for each press.
  EXPECT_EQ(markers(), 1);
  EXPECT_NEAR(sign(), -15, 1e-4f);
  // Saved and loaded: the marker gives the height back.
  Save("high");
  Click(C::kNew);
  Click(C::kConfirmYes);
  Frames(2);
  EXPECT_NEAR(M()->offsetCharacter.y, game::kNeutralSpawnY, 1e-4f) << "the marker's removal puts the default back";
  EXPECT_NEAR(sign(), game::kNeutralSpawnY, 1e-4f);
  // New has put the default height back, so the -15 found after reopening can come only from the
  // stored level.
  Open();
  Frames(5);
  EXPECT_EQ(Name(), "high");
  EXPECT_NEAR(M()->offsetCharacter.y, -15, 1e-4f);
  EXPECT_NEAR(sign(), -15, 1e-4f);
}

TEST_F(EditorLevelsTest, ALoadedLevelShowsItsTopSkyColourAndANewLevelTheDefault) {
  Place({0, 0});
  // The marker carries its colour in its placement: x is red, y is green and the x scale is blue,
  // here 0.2, 0.4 and 0.6.
  eng::GameObject* sky = eng::Instantiate(M()->tiles[game::TileKind::kSkyTop], eng::Vec3{0.2f, 0.4f, 0}, 0,
                                     eng::Vec3{0.6f, 1, 1});
  // The element is created directly rather than with the placing tool, so the test adds it to the
  // list itself before saving.
  sky->GetComponent<game::Tile>()->addToList();
  Save("sky");
  // Going back to the default first shows that the colour seen after reopening was loaded and not
  // left over on the camera.
  Click(C::kNew);
  Click(C::kConfirmYes);
  EXPECT_NEAR(cam->backgroundColor.r, M()->defaultSky.r, 1e-5f);
  Open();
  Frames(5);
  ASSERT_EQ(Name(), "sky");
  EXPECT_NEAR(cam->backgroundColor.r, 0.2f, 1e-5f);
  EXPECT_NEAR(cam->backgroundColor.g, 0.4f, 1e-5f);
  EXPECT_NEAR(cam->backgroundColor.b, 0.6f, 1e-5f);
}
