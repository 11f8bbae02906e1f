/*
 * Turns one JSON data asset into the step settings of the three gameplay tutorials. The entry
 * structs mirror the JSON and exist only while loading; after the entry counts are checked, they
 * are copied into the configurer services that the loader holds. Either all three services are
 * replaced or none is.
 */
#include "tutorials/GamePlayTutorialConfigurers.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/DataAsset.h"
#include "json/Json.h"
#include "tutorials/TutorialsMasterConfigurersAddressableLoader.h"

TW_JSON_ENUM(MessageImpressionType, Happy, VeryHappy, Suprise, Sad)

namespace {

struct PresentationEntry {
  std::string prefabAsset;
  std::string message;
  // Initial values like this one stand until the JSON reader assigns the member: a happy face
  // here, zero delays in StepEntry.
  MessageImpressionType faceExpression = MessageImpressionType::Happy;
  static constexpr auto jsonMembers = json::members(json::member("prefabAsset", &PresentationEntry::prefabAsset),
                                                    json::member("message", &PresentationEntry::message),
                                                    json::member("faceExpression", &PresentationEntry::faceExpression));
};

struct StepEntry {
  int autoProceedDelay = 0;
  int showDelay = 0;
  static constexpr auto jsonMembers = json::members(json::member("autoProceedDelay", &StepEntry::autoProceedDelay),
                                                    json::member("showDelay", &StepEntry::showDelay));
};

// Each list sits inside an object of its own in the JSON, as in "stepsConfig": {"configurers":
// [...]}, so this wrapper is needed to match that nesting.
template <typename Entry>
struct EntryList {
  std::vector<Entry> configurers;
  static constexpr auto jsonMembers = json::members(json::member("configurers", &EntryList::configurers));
};

struct TutorialEntries {
  EntryList<PresentationEntry> stepsPresentationConfig;
  EntryList<StepEntry> stepsConfig;
  static constexpr auto jsonMembers =
      json::members(json::member("stepsPresentationConfig", &TutorialEntries::stepsPresentationConfig),
                    json::member("stepsConfig", &TutorialEntries::stepsConfig));
};

struct GamePlayTutorialsEntries {
  TutorialEntries firstGamePlayTutorial;
  TutorialEntries secondGamePlayTutorial;
  TutorialEntries thirdGamePlayTutorial;
  static constexpr auto jsonMembers =
      json::members(json::member("firstGamePlayTutorial", &GamePlayTutorialsEntries::firstGamePlayTutorial),
                    json::member("secondGamePlayTutorial", &GamePlayTutorialsEntries::secondGamePlayTutorial),
                    json::member("thirdGamePlayTutorial", &GamePlayTutorialsEntries::thirdGamePlayTutorial));
};

// The entries each tutorial's factory reads: the first tutorial's 18 steps,
// the second's entries up to 15, the third's single step.
constexpr std::size_t kFirstEntries = 18;
// Entries are counted from 0, so reaching entry 15 takes 16 of them.
constexpr std::size_t kSecondEntries = 16;
constexpr std::size_t kThirdEntries = 1;

// Both lists must be long enough, since a step needs its presentation and its timing. For the
// first tutorial 18 presentations with 17 steps fail, while 20 with 18 pass: surplus entries are
// accepted.
bool complete(const TutorialEntries& entries, std::size_t needed, const char* tutorial, std::string_view path) {
  const std::size_t presentations = entries.stepsPresentationConfig.configurers.size();
  const std::size_t steps = entries.stepsConfig.configurers.size();
  if (presentations >= needed && steps >= needed) return true;
  engine::Log::error("Data asset '{}' gives the {} tutorial {} presentation and {} step entries; it needs {} of each",
                     path, tutorial, presentations, steps, needed);
  return false;
}

// Keeps the order of the JSON lists, because an entry's position is its step number. Surplus
// entries are copied as well.
std::shared_ptr<TarnwickTutorialConfigurerService> serviceOf(const TutorialEntries& entries) {
  auto service = std::make_shared<TarnwickTutorialConfigurerService>();
  for (const PresentationEntry& entry : entries.stepsPresentationConfig.configurers) {
    service->presentationConfigurers.emplace_back(entry.prefabAsset, entry.message, entry.faceExpression);
  }
  for (const StepEntry& entry : entries.stepsConfig.configurers) {
    service->stepConfigurers.emplace_back(entry.autoProceedDelay, entry.showDelay);
  }
  return service;
}

}  // namespace

bool LoadGamePlayTutorialConfigurers(TutorialsMasterConfigurersAddressableLoader& loader, std::string_view path) {
  const std::optional<GamePlayTutorialsEntries> entries = engine::readDataAsset<GamePlayTutorialsEntries>(path);
  // An empty optional means the asset could not be read; the loader's services stay as they were.
  if (!entries) {
    engine::Log::error("The gameplay tutorials keep their steps' defaults: their configurer data '{}' is unreadable",
                       path);
    return false;
  }
  // The checks stop at the first tutorial that falls short, so one load logs at most one of these
  // errors even if several are incomplete.
  if (!complete(entries->firstGamePlayTutorial, kFirstEntries, "first gameplay", path) ||
      !complete(entries->secondGamePlayTutorial, kSecondEntries, "second gameplay", path) ||
      !complete(entries->thirdGamePlayTutorial, kThirdEntries, "third gameplay", path)) {
    return false;
  }
  // Assignment starts only after all three tutorials have passed, so a false result never leaves
  // the loader with a mix of new and earlier services.
  loader.firstGamePlayTutorialConfigurerService = serviceOf(entries->firstGamePlayTutorial);
  loader.secondGamePlayTutorialConfigurerService = serviceOf(entries->secondGamePlayTutorial);
  loader.thirdGamePlayTutorialConfigurerService = serviceOf(entries->thirdGamePlayTutorial);
  return true;
}
