#pragma once
// The game's languages; GameManager::GameLanguage names the same type.

namespace Managers {

enum class GameLanguage { Persian = 0, English = 1 };

}  // namespace Managers
