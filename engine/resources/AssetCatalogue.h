#pragma once
// The remote asset catalogue: a list of keys, each naming a template (see
// Resources) or a data asset (see DataAsset.h). It is started once, from a
// catalogue text that a fetcher reads from disk or over HTTP, and then loads
// by key. Every answer arrives in a later frame, as from a download.
//
//   auto& catalogue = AssetCatalogue::current();
//   catalogue.setSource(std::make_shared<FileCatalogueFetcher>(), path);
//   catalogue.setRequestHook([](CatalogueRequest& r) { r.setHeader("gameversion", version); });
//   catalogue.initialize().then([](Task<bool>& started) { ... started.result() ... });
//   catalogue.instantiateAsync("PanelStack", canvas).then([](Task<Ref<GameObject>>& t) { ... });
//
// Catalogue text:
//   {"entries": [{"key": "PanelStack", "template": "PanelStack"},
//                {"key": "Balance", "asset": "data/balance.json"}]}
// Each entry has a non-empty, unique key and exactly one of "template" and
// "asset" (a safe asset path). A catalogue that breaks these rules, or that
// cannot be fetched or parsed, fails the start (logged).

#include "engine/async/Task.h"
#include "engine/core/Engine.h"
#include "engine/resources/CatalogueFetcher.h"
#include "engine/resources/DataAsset.h"
#include "json/Record.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct CatalogueEntry {
  std::string key;
  std::string templateName;
  std::string asset;

  static constexpr auto jsonMembers =
      json::members(json::member("key", &CatalogueEntry::key),
                              json::member("template", &CatalogueEntry::templateName),
                              json::member("asset", &CatalogueEntry::asset));
};

class AssetCatalogue final : public EngineModule {
 public:
  // Adds headers (or changes the location) of every catalogue request.
  using RequestHook = std::function<void(CatalogueRequest&)>;
  enum class State { Idle, Starting, Ready, Failed };

  explicit AssetCatalogue(Engine& engine);
  static AssetCatalogue& current() { return Engine::current().module<AssetCatalogue>(); }

  void setSource(std::shared_ptr<CatalogueFetcher> fetcher, std::string location);
  void setRequestHook(RequestHook hook) { requestHook_ = std::move(hook); }

  // Starts the catalogue; the task yields whether it started. While a start
  // is pending, the same start's task is returned; once started, a completed
  // task yielding true. After a failure, a new call starts again.
  Task<bool> initialize();
  State state() const { return state_; }
  // The entry of `key` once started, else nullptr.
  const CatalogueEntry* find(std::string_view key) const;

  // A new copy of the template of `key` under `parent` (a root when null),
  // built in a later frame. Fails with CatalogueError when the catalogue is
  // not started, the key is unknown or names a data asset, the parent was
  // destroyed meanwhile, or the template cannot be built.
  Task<Ref<GameObject>> instantiateAsync(std::string key, GameObject* parent = nullptr);

  // The data asset of `key` read into a T, in a later frame. Fails with
  // CatalogueError as above, or when the asset cannot be read or bound.
  template <class T>
  Task<T> loadAssetAsync(std::string key) {
    TaskCompletionSource<T> tcs;
    entryNextFrame(std::move(key), EntryKind::Asset).then([tcs](Task<CatalogueEntry>& entry) mutable {
      if (entry.isFaulted()) return tcs.setException(entry.error());
      std::optional<T> value = readDataAsset<T>(entry.result().asset);
      if (!value) {
        return failWith(tcs, "the data asset '" + entry.result().asset + "' could not be read");
      }
      tcs.setResult(std::move(*value));
    });
    return tcs.task();
  }

 private:
  enum class EntryKind { Template, Asset };
  template <class T>
  static void failWith(TaskCompletionSource<T>& tcs, const std::string& why) {
    tcs.setException(std::make_exception_ptr(CatalogueError(why)));
  }
  // The entry of `key`, of that kind, in the next frame; a CatalogueError
  // saying why there is none.
  Task<CatalogueEntry> entryNextFrame(std::string key, EntryKind kind);
  void finishStart(Task<std::string>& fetched);
  bool readCatalogue(const std::string& text);

  std::shared_ptr<CatalogueFetcher> fetcher_;
  std::string location_;
  RequestHook requestHook_;
  State state_ = State::Idle;
  std::unique_ptr<TaskCompletionSource<bool>> pendingStart_;
  std::map<std::string, CatalogueEntry, std::less<>> entries_;
  // Callbacks that outlive the catalogue see it expired and do nothing.
  std::shared_ptr<AssetCatalogue*> self_ = std::make_shared<AssetCatalogue*>(this);
};

}  // namespace engine
