#pragma once
// The key/value save file the application opened, reached from game code:
//
//   if (engine::SaveFile* save = SaveFileUtility::File()) save->set("phoneNumber", number);
//
// The program sets it at start (and registers the game's save types with
// RegisterSaveTypes of the player state); until then File() is null and
// callers treat the file as empty.

namespace engine {
class SaveFile;
}

class SaveFileUtility {
 public:
  // The file every operation uses; null detaches it.
  static void SetFile(engine::SaveFile* file);
  static engine::SaveFile* File();
};
