/*
 * Loads the game's content in bulk and checks rules that hold for all of it: templates, chambers,
 * audio clips and subtitles. Files are found by listing the resource folders, so new content is
 * covered without a change here. Templates are told from other YAML files by their top folder, and
 * those that serve as a base are left to the files built on them, except under Elements/.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/game_components.h"
#include "core/display_components.h"
#include "core/texts_from_csv.h"
#include "core/voice_over_from_xml.h"
#include "engine/audio/audio_source.h"
#include "engine/base/lists.h"
#include "engine/physics/body.h"
#include "engine/resources/data.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton.h"
#include "support/test_engine.h"
#include "world/chamber.h"

namespace grubbin {
namespace {

/// The folders whose YAML files are something else than templates, and have tests of their own.
bool IsTemplate(std::string_view path) {
  const std::array<std::string_view, 4> others{"Art", "Chambers", "Physics", "Texts"};
  // The part before the first slash decides, so "Chambers/x.yaml" is left out. Without a slash the
  // whole path is compared.
  return !Contains(others, path.substr(0, path.find('/')));
}

// Walks the data to any depth, since a "base" may be named by a nested node as well as by the
// root. The set keeps a base that is named many times just once.
std::set<std::string> BasesNamedIn(const Data& data) {
  std::set<std::string> bases;
  if (data.IsScalar() && data.Key() == "base") bases.insert(data.AsText());
  if (data.IsList() || data.IsMap()) {
    for (const Data& child : data.IsList() ? data.Items() : data.Entries()) bases.merge(BasesNamedIn(child));
  }
  return bases;
}

class AllContent : public testing::Test {
 protected:
  /// A file that others use as a base may be incomplete by itself, and is checked as part of them.
  static std::vector<Ref<Node>> LoadTemplates() {
    std::vector<std::string> paths = Resources::List("", ".yaml");
    std::erase_if(paths, std::not_fn(IsTemplate));
    std::set<std::string> bases;
    // All bases must be known before the first template is loaded, because a base may be listed
    // ahead of the files that name it.
    for (const std::string& path : paths) {
      if (const Data* data = Resources::LoadData(path)) bases.merge(BasesNamedIn(*data));
    }

    std::vector<Ref<Node>> templates;
    for (const std::string& path : paths) {
      // Elements are checked by themselves even when others build on them.
      if (bases.contains(path) && !path.starts_with("Elements/")) continue;
      if (const Ref<Node> root = Resources::LoadTemplate(path)) templates.push_back(root);
    }
    return templates;
  }

  TestEngine engine{{}, GameComponents()};
};

// Any fault that loading meets is a reported problem, which fails the test by itself.
TEST_F(AllContent, EveryTemplateAndSceneLoadsAndIsSound) {
  // The texts have to be there before the labels are checked, or HasText could not find their
  // keys.
  TextsFromCSV::LoadUnlessLoaded();
  const std::vector<Ref<Node>> templates = LoadTemplates();
  // With nothing loaded the loops below would pass without checking anything.
  ASSERT_FALSE(templates.empty());
  for (const Ref<Node>& root : templates) {
    for (const auto& body : root->GetComponentsInChildren<Body>())
      EXPECT_GT(body->linearDrag, 0) << body->GetNode().Path();
    for (const auto& source : root->GetComponentsInChildren<AudioSource>()) {
      EXPECT_GT(source->pitch, 0) << source->GetNode().Path();
    }
    for (const auto& skeleton : root->GetComponentsInChildren<Skeleton>()) {
      // A skeleton may do without a default animation, but one that is named has to exist.
      EXPECT_TRUE(skeleton->defaultAnimation.empty() || skeleton->HasAnimation(skeleton->defaultAnimation))
          << skeleton->GetNode().Path() << ": " << skeleton->defaultAnimation;
    }
    for (const auto& label : root->GetComponentsInChildren<RichTextReloadText>()) {
      EXPECT_TRUE(label->key.empty() || TextsFromCSV::HasText(label->key))
          << label->GetNode().Path() << ": " << label->key;
    }
  }
}

TEST_F(AllContent, EveryChamberLoads) {
  for (const std::string& id : Chamber::AllIds()) EXPECT_TRUE(Chamber::Load(id)) << id;
}

TEST_F(AllContent, EveryClipHasALength) {
  constexpr std::string_view kFolder = "Audio/";
  for (const std::string& path : Resources::List(kFolder, ".ogg")) {
    // Clips are named relative to the audio folder, with their extension kept.
    EXPECT_GT(AudioClip(path.substr(kFolder.size())).Length(), 0) << path;
  }
}

TEST_F(AllContent, SubtitlesComeInTimeOrder) {
  const std::vector<std::string> paths = Resources::List("Texts", ".xml");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    // Starts again for each file and then holds the end of the previous entry. After an entry from
    // 2 to 4 seconds the next may start at 4 but not at 3, so no two overlap.
    float time = 0;
    for (const VoiceOverXML& entry : VoiceOverFromXML::Parse(Resources::LoadText(path).value()).voiceOverListXML) {
      EXPECT_LE(time, entry.startTime) << path;
      EXPECT_LT(entry.startTime, entry.endTime) << path;
      time = entry.endTime;
    }
  }
}

}  // namespace
}  // namespace grubbin
