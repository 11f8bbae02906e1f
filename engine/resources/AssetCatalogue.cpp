#include "engine/resources/AssetCatalogue.h"

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"
#include "engine/resources/Resources.h"
#include "json/Json.h"

#include <vector>

namespace engine {

namespace {

struct CatalogueDocument {
  std::vector<CatalogueEntry> entries;
  static constexpr auto jsonMembers = json::members(json::member("entries", &CatalogueDocument::entries));
};

// Why `entry` (at `index`) cannot be used, or an empty text.
std::string entryProblem(const CatalogueEntry& entry, std::size_t index) {
  const std::string where = fmt::format("entry {} ('{}')", index, entry.key);
  if (entry.key.empty()) return where + " has no key";
  if (entry.templateName.empty() == entry.asset.empty()) return where + " needs exactly one of template and asset";
  if (!entry.asset.empty() && !isSafeAssetPath(entry.asset)) return where + " has an asset path outside the assets folder";
  return {};
}

Task<std::string> failedFetch(const std::string& why) {
  TaskCompletionSource<std::string> tcs;
  tcs.setException(std::make_exception_ptr(CatalogueError(why)));
  return tcs.task();
}

Task<bool> completedTask(bool value) {
  TaskCompletionSource<bool> tcs;
  tcs.setResult(value);
  return tcs.task();
}

}  // namespace

AssetCatalogue::AssetCatalogue(Engine&) {}

void AssetCatalogue::setSource(std::shared_ptr<CatalogueFetcher> fetcher, std::string location) {
  fetcher_ = std::move(fetcher);
  location_ = std::move(location);
}

Task<bool> AssetCatalogue::initialize() {
  if (state_ == State::Ready) return completedTask(true);
  if (state_ == State::Starting) return pendingStart_->task();
  state_ = State::Starting;
  entries_.clear();
  pendingStart_ = std::make_unique<TaskCompletionSource<bool>>();
  Task<bool> started = pendingStart_->task();

  // A failed task is made only for a failure that happened: one made and
  // then replaced would be reported as a failure nobody observed.
  Task<std::string> fetched;
  if (fetcher_) {
    CatalogueRequest request{location_, {}};
    if (requestHook_) Engine::guarded("asset catalogue request hook", nullptr, [&] { requestHook_(request); });
    try {
      fetched = fetcher_->fetch(request);
      if (!fetched.valid()) fetched = failedFetch("the fetcher returned no task");
    } catch (const std::exception& e) {
      fetched = failedFetch(e.what());
    }
  } else {
    fetched = failedFetch("no catalogue source is set");
  }
  // Even a failure known at once is reported in a later frame.
  fetched.then([weak = std::weak_ptr(self_)](Task<std::string>& done) {
    nextFrameAsync().then([weak, done](Task<void>&) mutable {
      if (auto self = weak.lock()) (*self)->finishStart(done);
    });
  });
  return started;
}

void AssetCatalogue::finishStart(Task<std::string>& fetched) {
  bool ok = false;
  try {
    ok = readCatalogue(fetched.result());
  } catch (const std::exception& e) {
    Log::error("Asset catalogue {}: start failed: {}", location_, e.what());
  }
  state_ = ok ? State::Ready : State::Failed;
  if (!ok) entries_.clear();
  auto start = std::move(pendingStart_);
  start->setResult(ok);
}

bool AssetCatalogue::readCatalogue(const std::string& text) {
  json::Result<CatalogueDocument> document = json::read<CatalogueDocument>(text);
  if (!document) {
    Log::error("Asset catalogue {}: start failed: not a valid catalogue: {}", location_, document.error().describe());
    return false;
  }
  for (std::size_t i = 0; i < document->entries.size(); ++i) {
    CatalogueEntry& entry = document->entries[i];
    std::string problem = entryProblem(entry, i);
    if (problem.empty() && entries_.contains(entry.key)) problem = fmt::format("entry {} repeats the key '{}'", i, entry.key);
    if (!problem.empty()) {
      Log::error("Asset catalogue {}: start failed: {}", location_, problem);
      return false;
    }
    std::string key = entry.key;
    entries_.emplace(std::move(key), std::move(entry));
  }
  Log::info("Asset catalogue {}: started with {} entries", location_, entries_.size());
  return true;
}

const CatalogueEntry* AssetCatalogue::find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

Task<CatalogueEntry> AssetCatalogue::entryNextFrame(std::string key, EntryKind kind) {
  TaskCompletionSource<CatalogueEntry> tcs;
  nextFrameAsync().then([weak = std::weak_ptr(self_), key = std::move(key), kind, tcs](Task<void>&) mutable {
    const auto fail = [&](const std::string& why) { failWith(tcs, why); };
    auto self = weak.lock();
    if (!self) return fail("the asset catalogue is gone");
    const AssetCatalogue& catalogue = **self;
    if (catalogue.state_ != State::Ready) return fail("the asset catalogue is not started");
    const CatalogueEntry* entry = catalogue.find(key);
    if (!entry) return fail("no catalogue entry '" + key + "'");
    if (kind == EntryKind::Template && entry->templateName.empty()) {
      return fail("catalogue entry '" + key + "' is a data asset, not a template");
    }
    if (kind == EntryKind::Asset && entry->asset.empty()) {
      return fail("catalogue entry '" + key + "' is a template, not a data asset");
    }
    tcs.setResult(*entry);
  });
  return tcs.task();
}

Task<Ref<GameObject>> AssetCatalogue::instantiateAsync(std::string key, GameObject* parent) {
  TaskCompletionSource<Ref<GameObject>> tcs;
  entryNextFrame(std::move(key), EntryKind::Template)
      .then([tcs, parentRef = Ref<GameObject>(parent), hadParent = parent != nullptr](Task<CatalogueEntry>& entry) mutable {
        const auto fail = [&](const std::string& why) { failWith(tcs, why); };
        if (entry.isFaulted()) return tcs.setException(entry.error());
        const CatalogueEntry& found = entry.result();
        if (hadParent && !parentRef) return fail("the parent of '" + found.key + "' was destroyed");
        GameObject* root = Resources::current().instantiate(found.templateName, parentRef.get());
        if (!root) return fail("the template '" + found.templateName + "' could not be built");
        tcs.setResult(Ref<GameObject>(root));
      });
  return tcs.task();
}

}  // namespace engine
