#pragma once
// A word of at most `maxCharacters` characters drawn as a row of letter
// tiles: the typed word above the keyboard, or a read-only replay row.
// Every change raises Characters.OnModified once per step; the tiles redraw
// from it and the keyboard keys re-decide whether they may be pressed.
//
// In Persian the first character sits on the right-most tile: the tiles are
// created left to right and position 0 is the last one created.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/events/Connection.h"
#include "match/keyboard/CharHolder.h"
#include "match/keyboard/ObservableList.h"
#include "match/tiles/CharRepresent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CharacterPlaceholder : public engine::Behaviour {
 public:
  using CharList = std::vector<std::string>;

  // Editor settings.
  bool NeedPlaceHolder = false;
  engine::Ref<engine::GameObject> PlaceHolderTemplate;
  std::vector<engine::Ref<engine::GameObject>> keyCapHolderTemplates;
  int maxCharacters = 4;

  std::unique_ptr<GamePlay::Keyboard::ObservableList<CharHolder>> Characters =
      std::make_unique<GamePlay::Keyboard::ObservableList<CharHolder>>();
  std::vector<engine::Ref<CharRepresent>> KeyCaps;

  CharacterPlaceholder() = default;
  // A copy takes the settings, with an empty word and no tiles.
  CharacterPlaceholder(const CharacterPlaceholder& other);

  // The player's key press: appends an unlocked character unless the word is
  // full or already holds that character.
  void Insert(std::string_view character);
  // Replaces the word with `characters`, each locked (a longer list than
  // maxCharacters is ignored).
  void Insert(const CharList& characters);
  void Clear() { Characters->Clear(); }
  // The player's backspace: removes the last typed character, never a locked one.
  void Delete();

  CharList GetCharactersList() const;
  bool Contains(std::string_view character) const;
  // Every character a letter of the current language and the word complete.
  bool IsFilled() const;

  // Makes the tiles now, hidden, unless they exist: a row made ahead of its
  // word then makes none when the word arrives. Enabling makes them too;
  // disabling destroys them.
  void PrepareTiles();

  void SetKeyColors(const CharList& hints, const CharList& corrects);
  // One tile after another, 0.15 s apart, with their reveals and sounds.
  void SetKeyColorsByAnimation(const CharList& hints, const CharList& corrects);

  void onEnable() override;
  void onDisable() override;
  void onCloned(const engine::CloneMap& map) override;

 private:
  enum class Face { Hint, Correct };
  void createTiles();
  void redraw(bool cleared);
  void SetKeyColorsByType(const CharList& selection, Face face, bool animate);
  engine::Routine revealInTurn(std::vector<std::function<void()>> actions);
  engine::Connection redraw_;
  bool holdRedraw_ = false;  // while a whole word replaces the last
};
