#include "engine/services/folder_cloud_saves.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

namespace fs = std::filesystem;

class FolderCloudSavesTest : public testing::Test {
 protected:
  /// Starts one step and gives its answer, which must come on the next frame and no sooner.
  template <class Answer>
  Answer Await(const std::function<void(Completion<Answer>)>& start) {
    std::vector<Answer> answers;
    start({Node::Create("Asker"), [&](Answer answer) { answers.push_back(answer); }});
    EXPECT_TRUE(answers.empty());
    engine.Step();
    return answers.at(0);
  }

  bool SignIn(CloudSaves& to) { return Await<bool>(std::bind_front(&CloudSaves::SignIn, &to)); }
  bool Open(std::string name) { return Await<bool>(std::bind_front(&CloudSaves::Open, &cloud, name)); }
  bool Delete(std::string name) { return Await<bool>(std::bind_front(&CloudSaves::Delete, &cloud, name)); }
  bool Write(std::string name, std::string data) {
    return Await<bool>(std::bind_front(&CloudSaves::Write, &cloud, name, data));
  }
  std::optional<std::string> Read(std::string name) {
    return Await<std::optional<std::string>>(std::bind_front(&CloudSaves::Read, &cloud, name));
  }

  TestEngine engine;
  TempFolder home;
  fs::path folder = home.Path() / "cloud";
  FolderCloudSaves cloud{folder};
};

TEST_F(FolderCloudSavesTest, NeedsAFolderToSignInAndASignInToWork) {
  for (const fs::path& unusable : {fs::path(), home.Path() / "unmounted/cloud"}) {
    FolderCloudSaves other(unusable);
    EXPECT_FALSE(SignIn(other));
    EXPECT_FALSE(other.IsSignedIn());
    EXPECT_EQ(other.UserName(), "");
  }
  home.Write("cloud/slot1.header", "t");
  EXPECT_FALSE(Open("slot1.header"));
  EXPECT_TRUE(SignIn(cloud));
  EXPECT_NE(cloud.UserName(), "");
  EXPECT_EQ(Read("slot1.header"), "t");
}

TEST_F(FolderCloudSavesTest, KeepsOneFileForEachRecordAndReadsAnAbsentOneAsEmpty) {
  ASSERT_TRUE(SignIn(cloud));
  EXPECT_TRUE(Open("slot1.chamber_A"));
  EXPECT_EQ(Read("slot1.chamber_A"), "");
  for (const char* data : {"a long first text\n", "short", ""}) {
    EXPECT_TRUE(Write("slot1.chamber_A", data));
    EXPECT_EQ(Read("slot1.chamber_A"), data);
  }
  EXPECT_TRUE(Delete("slot1.chamber_A"));
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FolderCloudSavesTest, RefusesNamesThatAreNoPlainFileNames) {
  home.Write("secret", "x");
  ASSERT_TRUE(SignIn(cloud));
  for (const char* name : {"", ".", "..", "../secret", "/tmp/x", "a b", "a-b", "a~", "żuk"}) {
    EXPECT_FALSE(Open(name) || Read(name) || Write(name, "y") || Delete(name)) << name;
  }
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(FolderCloudSavesTest, AFailureIsNeverTakenForAnEmptyRecord) {
  ASSERT_TRUE(SignIn(cloud));
  ASSERT_TRUE(Write("kept", "old"));
  fs::create_directory(folder / "kept~");
  EXPECT_FALSE(Write("kept", "new"));
  EXPECT_EQ(Read("kept"), "old");

  fs::create_directory(folder / "unreadable");
  EXPECT_EQ(Read("unreadable"), std::nullopt);
  fs::remove_all(folder);
  EXPECT_EQ(Read("kept"), std::nullopt);
}

}  // namespace
}  // namespace grubbin
