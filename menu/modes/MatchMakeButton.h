#pragma once
// The main menu's play button: shows what the selected mode costs. A mode
// not open yet shows the locked coming-soon face; a free mode the free
// face; a priced mode its price with the currency icon, in red when the
// player's balance in that currency is below it.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/events/Connection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "shop/Price.h"
#include "shop/ShopCurrency.h"

class MatchMakeButton : public engine::Behaviour {
 public:
  // Indices into `sprites`.
  static constexpr int Price0 = 0;       // background of a free mode
  static constexpr int Priced = 1;       // background of a priced mode
  static constexpr int LockedBg = 2;     // background while locked
  static constexpr int NonLockedBg = 3;  // background while unlocked
  static constexpr int ComingSoon = 4;   // Persian coming-soon label
  static constexpr int Available = 5;    // Persian play label
  static constexpr int SpriteCount = 6;

  MatchMakeButton() = default;
  // A copy (the picture a tutorial rings) has the faces and layout, and
  // listens to its own button once started.
  MatchMakeButton(const MatchMakeButton& other)
      : engine::Behaviour(other),
        sprites(other.sprites),
        buttonImage(other.buttonImage),
        priceField(other.priceField),
        textImage(other.textImage),
        priceTag(other.priceTag),
        pricedTextImagePosition(other.pricedTextImagePosition),
        noPriceTextImagePosition(other.noPriceTextImagePosition),
        button(other.button),
        comingSoon_en_Sprite(other.comingSoon_en_Sprite),
        available_en_Sprite(other.available_en_Sprite),
        locked(other.locked) {}
  MatchMakeButton& operator=(const MatchMakeButton&) = delete;

  // Layout.
  std::vector<engine::ui::Sprite> sprites;
  engine::Ref<engine::ui::Image> buttonImage;
  // Its parent object is the price holder.
  engine::Ref<engine::ui::Text> priceField;
  engine::Ref<engine::ui::Image> textImage;
  engine::Ref<Modules::Shop::ShopCurrency> priceTag;
  engine::Vec2 pricedTextImagePosition{};
  engine::Vec2 noPriceTextImagePosition{};
  engine::Ref<engine::ui::Button> button;
  engine::ui::Sprite comingSoon_en_Sprite;
  engine::ui::Sprite available_en_Sprite;

  bool locked = false;

  void SetButtonVisuals(const Modules::Shop::Models::Price& price);
  void Lock(bool isLocked);

  void onCloned(const engine::CloneMap& map) override;

 protected:
  // A press freezes the mode carousel, except for the difficulty mode,
  // whose press only opens its picker.
  void start() override;

 private:
  void SetBackground(int index);
  void PlaceLabel(engine::Vec2 position);
  void ShowPriceHolder(bool shown);

  engine::ScopedConnection press_;
};
