/*
 * Drives screens from tests through the engine's own input and reports failures with a dump of the
 * scene. click() first works out which object would handle the touch and queues it only if that is
 * the one meant; pressBack() queues a key in the same way, and both then step one frame.
 * typeText() calls the field directly and runs no frame. The overloads that take a path find the
 * object first and then hand over to the ones that take an object or field.
 */
#include "engine/ui/testing/UiTesting.h"

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace engine::ui::testing {
namespace {

// Where a tap on `o` is handled: the first object from `o` upwards with an
// active click or pointer-down handler, or `o` itself when none has one.
const GameObject* tapOwner(const GameObject* start) {
  for (const GameObject* o = start; o != nullptr; o = o->parent()) {
    for (const auto& c : o->components()) {
      // The handler interfaces are not components themselves, so a cross cast finds out whether
      // the component also implements one.
      const bool handler = dynamic_cast<const PointerClickHandler*>(c.get()) != nullptr ||
                           dynamic_cast<const PointerDownHandler*>(c.get()) != nullptr;
      if (!handler || !c->alive()) continue;
      const Behaviour* b = c->asBehaviour();
      // A component that is not a Behaviour has no enabled state to ask for, so being alive is
      // enough.
      if (b == nullptr || b->isActiveAndEnabled()) return o;
    }
  }
  return start;
}

GameObject* findOrFail(std::string_view path, std::string& failure) {
  // Searches the current engine, so the engine under test must be the current one when a path is
  // used.
  GameObject* o = Engine::current().find(path);
  if (o == nullptr) failure = fmt::format("no object at '{}'\n{}", path, engine::testing::dumpScene(Engine::current()));
  return o;
}

}  // namespace

::testing::AssertionResult click(engine::testing::TestEngine& t, const GameObject& target) {
  if (!target.activeInHierarchy()) {
    return ::testing::AssertionFailure() << "cannot tap '" << target.path() << "': it is inactive\n"
                                         << engine::testing::dumpScene(t.engine());
  }
  Input& input = t.engine().module<Input>();
  const Vec2 point = target.transform().worldRect().center();
  // Uses the event mask of the input module, so that the check leaves out what real touches leave
  // out.
  const Graphic* hit = raycast(t.engine(), point, input.eventMask());
  // Owners are compared, not the objects themselves. For a label inside a button both sides
  // resolve to the button, so the tap counts; a popup on top resolves to another owner and fails
  // it. Where nothing handles taps, the target itself has to be the object hit.
  const GameObject* wanted = tapOwner(&target);
  const GameObject* reached = hit ? tapOwner(&hit->gameObject()) : nullptr;
  if (reached != wanted) {
    return ::testing::AssertionFailure()
           << fmt::format("a tap at ({:.0f}, {:.0f}) meant for '{}' reaches {}\n", point.x, point.y, wanted->path(),
                          reached ? "'" + reached->path() + "'" : std::string("nothing"))
           << engine::testing::dumpScene(t.engine());
  }
  // The click is only queued here; the step is what dispatches it, so its effects are visible when
  // the function returns.
  input.queueClick(point);
  t.step();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult click(engine::testing::TestEngine& t, const Component& target) {
  return click(t, target.gameObject());
}

::testing::AssertionResult click(engine::testing::TestEngine& t, std::string_view path) {
  std::string failure;
  GameObject* o = findOrFail(path, failure);
  if (o == nullptr) return ::testing::AssertionFailure() << failure;
  return click(t, *o);
}

void pressBack(engine::testing::TestEngine& t) {
  t.engine().module<Input>().queueKeyPress(Key::Escape);
  t.step();
}

::testing::AssertionResult typeText(InputField& field, std::string_view text) {
  const GameObject& go = field.gameObject();
  std::string why;
  // The first reason that applies is the one reported, so an inactive field is called inactive
  // even if it is read-only too.
  if (!field.isActiveAndEnabled()) {
    why = "it is inactive or disabled";
  } else if (!field.isInteractable()) {
    why = "it is not interactable";
  } else if (field.readOnly()) {
    why = "it is read-only";
  }
  if (!why.empty()) {
    return ::testing::AssertionFailure() << "cannot type into '" << go.path() << "': " << why << "\n"
                                         << engine::testing::dumpScene(go.engine());
  }
  // Activates the field without a tap, so something covering it goes unnoticed here; click() is
  // the call that checks for that.
  field.activateInputField();
  field.insertText(text);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult typeText(std::string_view path, std::string_view text) {
  std::string failure;
  GameObject* o = findOrFail(path, failure);
  if (o == nullptr) return ::testing::AssertionFailure() << failure;
  InputField* field = o->getComponent<InputField>();
  if (field == nullptr) {
    return ::testing::AssertionFailure() << "no input field at '" << path << "'\n" << engine::testing::dumpScene(o->engine());
  }
  return typeText(*field, text);
}

std::string plainTextAt(std::string_view path) {
  std::string failure;
  GameObject* o = findOrFail(path, failure);
  if (o == nullptr) {
    // ADD_FAILURE() records the failure without leaving the function, so the test goes on with an
    // empty string.
    ADD_FAILURE() << failure;
    return {};
  }
  const Text* text = o->getComponent<Text>();
  // A label on the object itself wins over one further down, so a path may name either the label
  // or the control around it.
  if (text == nullptr) text = o->getComponentInChildren<Text>(true);
  if (text == nullptr) {
    ADD_FAILURE() << "no label at '" << path << "'\n" << engine::testing::dump(*o);
    return {};
  }
  return text->plainText();
}

}  // namespace engine::ui::testing
