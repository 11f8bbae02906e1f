#pragma once
// How a leaderboard row shows its place: places 1 to 3 a medal and no
// number, 4 to 999 the number over the plate, 1000 and beyond the person
// icon and no number. A place of 0 or below (-1 is "not ranked") shows
// neither an image nor a number. Every row kind draws its place here.

#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

// The sprites of the page that owns a list: its rank images (entries 0 to 2
// the medals of places 1 to 3, entry 3 the plate of the other places) and
// whether it shows the platinum board.
struct LeaderboardPageStyle {
  std::array<engine::ui::Sprite, 4> firstThreeOfLeaderBoard;
  bool platinumView = false;
};

enum class PlaceLook { None, Medal, Plate, Person };

struct LeaderboardPlace {
  static constexpr int FirstUncounted = 1000;

  static PlaceLook LookOf(int place) {
    if (place <= 0) return PlaceLook::None;
    if (place <= 3) return PlaceLook::Medal;
    return place < FirstUncounted ? PlaceLook::Plate : PlaceLook::Person;
  }

  // Writes the place into `number` and `image`; returns its look.
  static PlaceLook Show(int place, const LeaderboardPageStyle& style, const engine::ui::Sprite& person,
                        engine::ui::Text* number, engine::ui::Image* image) {
    const PlaceLook look = LookOf(place);
    if (number) {
      number->gameObject().setActive(look == PlaceLook::Plate);
      if (look == PlaceLook::Plate) number->setText(std::to_string(place));
    }
    if (image) {
      image->gameObject().setActive(look != PlaceLook::None);
      if (look == PlaceLook::Medal) image->setSprite(style.firstThreeOfLeaderBoard[static_cast<std::size_t>(place - 1)]);
      if (look == PlaceLook::Plate) image->setSprite(style.firstThreeOfLeaderBoard[3]);
      if (look == PlaceLook::Person) image->setSprite(person);
    }
    return look;
  }
};
