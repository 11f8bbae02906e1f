/*
 * Runs the frame and owns the object tree: step() moves time on, then calls hooks, starts, updates
 * and routines in a fixed order and ends with the deferred destroys and scene loads. Enabling and
 * activation pass through refresh() and deliver(), which queue a behaviour's start and put it on
 * or off the update list. The update and hook lists are not shrunk while they are walked: entries
 * are nulled or marked and swept at the end of the frame, so that a callback can disable a
 * behaviour or remove a hook mid-walk. Game callbacks run through guarded(), so one that throws is
 * logged and the frame goes on.
 */
#include "engine/core/Engine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(Clock& clock)
    : clock_(clock), startSeconds_(clock.monotonicSeconds()), lastSeconds_(startSeconds_) {
  // Thrown before currentEngine is touched, so the engine already there stays current.
  if (currentEngine != nullptr) throw std::logic_error("only one Engine may exist at a time");
  currentEngine = this;
  application_.dataPath = Application::defaultDataPath();
}

// Objects go before routines and modules, and current() answers until the last line, since
// behaviours stop their routines through it as they are freed.
Engine::~Engine() {
  while (!roots_.empty()) destroyNow(*roots_.back());
  routines_.clear();
  // Work still waiting when a module goes (tasks abandoned by the task
  // scheduler) may ask for a module: none is made from here on.
  closing_ = true;
  // Modules go last, newest first: later modules may use earlier ones.
  for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it) modules_[*it].reset();
  currentEngine = nullptr;
}

namespace detail {
std::size_t nextModuleSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
}  // namespace detail

Engine& Engine::current() {
  if (currentEngine == nullptr) throw std::logic_error("no Engine exists");
  return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

void destroy(GameObject& object) { object.engine().destroy(object); }
void destroy(Component& component) { component.engine().destroy(component); }

void Engine::logThrow(std::string_view what, const GameObject* where, std::string_view message) {
  Log::error("{} of '{}' threw: {}", what, where ? where->path() : std::string("?"), message);
}

// ---- frame ---------------------------------------------------------------

void Engine::step() {
  inFrame_ = true;
  const double now = clock_.monotonicSeconds();
  // Clamped so that a clock stepping back gives a still frame, not negative time. A gap of 0.02 s
  // at timeScale 0.5 gives unscaledDeltaTime 0.02 and deltaTime 0.01; the first frame counts from
  // the constructor.
  const double unscaled = std::max(0.0, now - lastSeconds_);
  lastSeconds_ = now;
  time_.unscaledDeltaTime = unscaled;
  time_.deltaTime = unscaled * time_.timeScale;
  time_.unscaledTime += unscaled;
  time_.time += time_.deltaTime;
  time_.realtimeSinceStartup = now - startSeconds_;
  ++time_.frameCount;

  runHooks(FramePhase::Network);
  runHooks(FramePhase::Input);
  // Starts come before updates, so a behaviour enabled by a network or input hook is started and
  // updated in this same frame.
  runStarts();
  runUpdates(false);
  runHooks(FramePhase::Update);
  routines_.tick();
  runHooks(FramePhase::Animation);
  runUpdates(true);
  routines_.tickEndOfFrame();
  runHooks(FramePhase::EndOfFrame);
  runEndOfFrameWork();
  inFrame_ = false;
}

Engine::HookId Engine::addHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHook_, phase, std::move(hook)});
  return nextHook_++;
}

void Engine::removeHook(HookId id) {
  // Only marked here: the hook may be the one running now (it removes
  // itself), and its function must outlive the call. Removed hooks go at the
  // end of the frame.
  for (Hook& h : hooks_) {
    if (h.id == id) {
      h.removed = true;
      hooksDirty_ = true;
    }
  }
}

void Engine::runHooks(FramePhase phase) {
  const std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (hooks_[i].phase == phase && !hooks_[i].removed) guarded("frame hook", nullptr, hooks_[i].fn);
  }
}

void Engine::runStarts() {
  // Behaviours queued by these starts wait for the next frame: with three queued and a fourth
  // enabled by the second, n stays 3 and the fourth is left after the erase.
  const std::size_t n = pendingStarts_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = pendingStarts_[i].get();
    if (b == nullptr) continue;
    b->startQueued_ = false;
    if (!b->live_ || b->started_) continue;
    // Set before the call, so a start() that disables and re-enables its own behaviour does not
    // queue it for a second start.
    b->started_ = true;
    guarded("start", &b->gameObject(), [b] { b->start(); });
    if (pendingStarts_[i].get() != nullptr && b->live_) registerUpdate(*b);
  }
  pendingStarts_.erase(pendingStarts_.begin(), pendingStarts_.begin() + static_cast<std::ptrdiff_t>(n));
}

void Engine::runUpdates(bool late) {
  // A slot emptied mid-walk is skipped and one appended mid-walk waits, though a started behaviour
  // re-enabled during update() still gets lateUpdate() in the same frame.
  const std::size_t n = updateList_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = updateList_[i];
    if (b == nullptr) continue;
    if (late) {
      guarded("lateUpdate", &b->gameObject(), [b] { b->lateUpdate(); });
    } else {
      guarded("update", &b->gameObject(), [b] { b->update(); });
    }
  }
}

void Engine::registerUpdate(Behaviour& b) {
  if (b.updateSlot_ != SIZE_MAX) return;
  b.updateSlot_ = updateList_.size();
  updateList_.push_back(&b);
}

void Engine::unregisterUpdate(Behaviour& b) {
  if (b.updateSlot_ == SIZE_MAX) return;
  // Nulled rather than erased: erasing would shift the later slots, breaking their updateSlot_ and
  // any walk in progress.
  updateList_[b.updateSlot_] = nullptr;
  b.updateSlot_ = SIZE_MAX;
  updateListDirty_ = true;
}

// Closes the gaps in place and keeps the order: [A, null, C] becomes [A, C], with C's slot going
// from 2 to 1.
void Engine::compactUpdates() {
  if (!updateListDirty_) return;
  updateListDirty_ = false;
  std::size_t out = 0;
  for (Behaviour* b : updateList_) {
    if (b == nullptr) continue;
    b->updateSlot_ = out;
    updateList_[out++] = b;
  }
  updateList_.resize(out);
}

void Engine::runEndOfFrameWork() {
  // Destroys requested during this work (from onDestroy) are handled in the
  // same pass.
  for (std::size_t i = 0; i < destroyComponents_.size(); ++i) {
    if (Component* c = destroyComponents_[i].get()) destroyNow(*c);
  }
  destroyComponents_.clear();
  for (std::size_t i = 0; i < destroyObjects_.size(); ++i) {
    if (GameObject* o = destroyObjects_[i].get()) destroyNow(*o);
  }
  destroyObjects_.clear();
  while (!pendingSceneLoads_.empty()) {
    auto build = std::move(pendingSceneLoads_.front());
    pendingSceneLoads_.erase(pendingSceneLoads_.begin());
    // Cleared so that loadScene() runs the build now; with it set, the load would go back to the
    // queue and this loop would not end.
    inFrame_ = false;
    loadScene(std::move(build));
    inFrame_ = true;
  }
  compactUpdates();
  if (hooksDirty_) {
    hooksDirty_ = false;
    std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
  }
}

// ---- lifecycle -----------------------------------------------------------

void Engine::refresh(Behaviour& b) {
  if (b.destroyed_) return;
  const bool active = b.gameObject().activeInHierarchy();
  const bool needsCall = active && (!b.awoken_ || (b.enabled_ && !b.live_));
  // Only calls that wake or enable wait for the batch; a disable goes out at once. batchQueued_
  // keeps a behaviour from being queued twice.
  if (batchDepth_ > 0 && needsCall) {
    if (!b.batchQueued_) {
      b.batchQueued_ = true;
      batched_.emplace_back(&b);
    }
    return;
  }
  deliver(b);
}

void Engine::deliver(Behaviour& b) {
  GameObject& go = b.gameObject();
  Ref<Behaviour> self(&b);
  if (go.activeInHierarchy() && !b.awoken_) {
    b.awoken_ = true;
    guarded("awake", &go, [&b] { b.awake(); });
    // awake() may have destroyed the behaviour, so self is asked before b is touched again.
    if (!self || b.destroyed_) return;
  }
  const bool want = b.enabled_ && b.awoken_ && go.activeInHierarchy();
  if (want && !b.live_) {
    // Set before onEnable(), so that routines can be started there and a nested refresh() does not
    // enable twice.
    b.live_ = true;
    if (b.started_) {
      registerUpdate(b);
    } else if (!b.startQueued_) {
      b.startQueued_ = true;
      pendingStarts_.emplace_back(&b);
    }
    guarded("onEnable", &go, [&b] { b.onEnable(); });
  } else if (!want && b.live_) {
    // The behaviour leaves the update list and its routines end before onDisable(), which can
    // start no new ones as live_ is false.
    b.live_ = false;
    unregisterUpdate(b);
    b.stopAllRoutines();
    guarded("onDisable", &go, [&b] { b.onDisable(); });
  }
}

Engine::LifecycleBatch::~LifecycleBatch() {
  // Nested batches deliver only when the outermost ends. Each queued behaviour is then judged
  // afresh, so one switched on and off again within the batch gets no onEnable().
  if (--engine_.batchDepth_ > 0) return;
  auto batched = std::move(engine_.batched_);
  engine_.batched_.clear();
  for (const Ref<Behaviour>& ref : batched) {
    if (Behaviour* b = ref.get()) {
      b->batchQueued_ = false;
      engine_.refresh(*b);
    }
  }
}

// Works on a list of references taken up front, as fn may create or destroy objects. Disabled
// behaviours are included once their awake() has run.
void Engine::forEachBehaviour(const std::function<void(Behaviour&)>& fn) {
  std::vector<Ref<Behaviour>> all;
  for (const auto& root : roots_) {
    for (Behaviour* b : root->getComponentsInChildren<Behaviour>(true)) all.emplace_back(b);
  }
  for (const Ref<Behaviour>& ref : all) {
    if (Behaviour* b = ref.get(); b && b->awoken_ && !b->destroyed_) fn(*b);
  }
}

void Engine::setPaused(bool paused) {
  forEachBehaviour([paused](Behaviour& b) {
    guarded("onApplicationPause", &b.gameObject(), [&] { b.onApplicationPause(paused); });
  });
}

void Engine::setFocused(bool focused) {
  forEachBehaviour([focused](Behaviour& b) {
    guarded("onApplicationFocus", &b.gameObject(), [&] { b.onApplicationFocus(focused); });
  });
}

void Engine::quit() {
  // The flag is set before the callbacks run, so a quit() called from one of them returns here.
  if (quitting_) return;
  quitting_ = true;
  application_.quitRequested = true;
  forEachBehaviour([](Behaviour& b) { guarded("onApplicationQuit", &b.gameObject(), [&] { b.onApplicationQuit(); }); });
  auto listeners = std::move(quitListeners_);
  quitListeners_.clear();
  for (auto& l : listeners) guarded("quit listener", nullptr, l);
  while (!roots_.empty()) destroyNow(*roots_.back());
}

// ---- objects -------------------------------------------------------------

GameObject& Engine::createObject(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  // Added before the object is handed out, so callers can count on a transform; both component
  // destroy calls refuse to remove it.
  ref.addComponent<Transform>();
  if (parent) {
    ref.parent_ = parent;
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
    parent->hierarchyChanged();
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

void Engine::adoptRoot(std::unique_ptr<GameObject> object, std::size_t index) {
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
}

// Precondition: `object` is in roots_, since the result of the search is dereferenced directly.
// Ownership passes to the caller.
std::unique_ptr<GameObject> Engine::releaseRoot(GameObject& object) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  std::unique_ptr<GameObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

GameObject* Engine::find(std::string_view nameOrPath) const {
  // A path is split at its first slash: "A/B/C" looks for a root named A, then asks it for "B/C".
  // Roots sharing a name are tried in order until one has the child.
  if (nameOrPath.find('/') != std::string_view::npos) {
    const std::size_t slash = nameOrPath.find('/');
    for (const auto& root : roots_) {
      if (root->name() == nameOrPath.substr(0, slash) && !root->destroyPending()) {
        if (GameObject* found = root->findChild(nameOrPath.substr(slash + 1))) return found;
      }
    }
    return nullptr;
  }
  std::vector<const GameObject*> stack;
  // Pushed in reverse so that the stack pops in tree order, parents before children; an inactive
  // object hides its whole subtree.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy() || o->destroyPending()) continue;
    if (o->name() == nameOrPath) return const_cast<GameObject*>(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

void Engine::destroy(GameObject& object) {
  if (object.destroyPending() || object.dying_) return;
  object.setDestroyPending();
  destroyObjects_.emplace_back(&object);
}

void Engine::destroy(Component& component) {
  if (component.destroyPending()) return;
  if (&component == &component.gameObject().transform()) {
    Log::error("the transform of '{}' cannot be destroyed; destroy the object", component.gameObject().path());
    return;
  }
  component.setDestroyPending();
  component.gameObject().hierarchyChanged();
  destroyComponents_.emplace_back(&component);
}

void Engine::destroyImmediate(GameObject& object) { destroyNow(object); }

void Engine::destroyImmediate(Component& component) {
  if (&component == &component.gameObject().transform()) {
    Log::error("the transform of '{}' cannot be destroyed; destroy the object", component.gameObject().path());
    return;
  }
  destroyNow(component);
}

void Engine::teardown(GameObject& object) {
  // Disable the whole subtree first (onDisable), then notify destruction.
  object.dying_ = true;
  object.refreshActivation();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Behaviour* b = object.components_[i]->asBehaviour();
    if (b == nullptr || b->destroyed_) continue;
    // Set first, so refresh() ignores the behaviour from here on and work given to own() in
    // onDestroy() is told at once.
    b->destroyed_ = true;
    unregisterUpdate(*b);
    b->stopAllRoutines();
    if (b->awoken_) guarded("onDestroy", &object, [b] { b->onDestroy(); });
    b->releaseOwned();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) teardown(*object.children_[i]);
}

void Engine::markTreeDead(GameObject& object) {
  for (const auto& c : object.components_) c->markDead();
  for (const auto& child : object.children_) markTreeDead(*child);
  object.markDead();
}

void Engine::destroyNow(GameObject& object) {
  if (object.dying_) return;
  teardown(object);
  markTreeDead(object);
  // Holds the object past its removal from the list, so its destructor runs when the parent or
  // roots_ no longer shows it.
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object.parent_) {
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
    if (it != siblings.end()) {
      owned = std::move(*it);
      siblings.erase(it);
    }
    parent->hierarchyChanged();
  } else {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it != roots_.end()) {
      owned = std::move(*it);
      roots_.erase(it);
    }
  }
  owned.reset();
}

void Engine::destroyNow(Component& component) {
  GameObject& object = component.gameObject();
  if (Behaviour* b = component.asBehaviour()) {
    if (b->destroyed_) return;
    b->destroyed_ = true;
    // The disable steps of deliver() are done here, as refresh() ignores a behaviour marked
    // destroyed.
    if (b->live_) {
      b->live_ = false;
      unregisterUpdate(*b);
      b->stopAllRoutines();
      guarded("onDisable", &object, [b] { b->onDisable(); });
    }
    unregisterUpdate(*b);
    b->stopAllRoutines();
    if (b->awoken_) guarded("onDestroy", &object, [b] { b->onDestroy(); });
    b->releaseOwned();
  }
  object.removeComponent(component);
}

void Engine::loadScene(std::function<void()> build) {
  if (inFrame_) {
    pendingSceneLoads_.push_back(std::move(build));
    return;
  }
  // Collected first, because destroyNow() takes entries out of roots_ as it goes; roots with kept_
  // set are left alone.
  std::vector<Ref<GameObject>> doomed;
  for (const auto& root : roots_) {
    if (!root->kept_) doomed.emplace_back(root.get());
  }
  for (const Ref<GameObject>& r : doomed) {
    if (GameObject* o = r.get()) destroyNow(*o);
  }
  if (build) guarded("scene build", nullptr, build);
}

}  // namespace engine
