// The tournament reset notice as the app places it: a popup over the
// panels, closed until a record update shows a replaced tournament.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/pages/PageWidgets.h"
#include "tournaments/boards/TournamentResetNotification.h"

// The component sits on the root and everything visible sits under Container, so closing the
// notice hides the container alone. The root is left active, and with it the subscription to
// record updates, which onDisable would drop.
TournamentResetNotification& TournamentResetNotification::Create(engine::GameObject& parent) {
  using namespace Menu::Pages;
  // The batch lives until the function returns, so it spans the setting of gotoTournamentsButton
  // and container, the references that start and onEnable read.
  engine::Engine::LifecycleBatch batch(engine::Engine::current());
  engine::GameObject& root = engine::GameObject::create("TournamentResetNotification", &parent);
  root.transform().stretch();
  auto& notice = root.addComponent<TournamentResetNotification>();

  engine::GameObject& container = engine::GameObject::create("Container", &root);
  container.transform().stretch();
  Box(container, "Dim", "PageBackground", {0, 0, 0, 0.6f}, {0, 0}, {1080, 1920});
  Card(container, "Popup", {0, 0}, {860, 640});
  Label(container, "Title", "تورنمنت تازه", {0, 220}, {760, 80}, 50);
  Label(container, "Body", "تورنمنتی که در آن بودید تمام شد و تورنمنت تازه‌ای آغاز شده است. نتیجه و جایزه‌تان را ببینید!",
        {0, 60}, {760, 200}, 36);
  engine::ui::Button& go = PageButton(container, "GotoTournamentsButton", "دیدن جدول رتبه‌ها",
                                      widgets::ButtonFace::Primary, {0, -130}, {560, 130});
  notice.gotoTournamentsButton = &go;
  engine::ui::Button& close = PageButton(container, "CloseButton", "بعداً", widgets::ButtonFace::Secondary, {0, -250},
                                         {360, 100});
  engine::Ref<TournamentResetNotification> self(notice);
  // Hooked up here because the notice keeps no reference to this button; the other button gets its
  // handler in start.
  close.onClick += [self] {
    if (self) self->ClosePanel();
  };
  notice.container = &container;
  container.setActive(false);
  return notice;
}
