#pragma once
// The gameplay tutorials' built-in configurer data: per step, the overlay's
// template, the message and the mascot's face, and the step's delays, kept
// as a data asset and read at boot into the scene's configurer loader.

#include <string_view>

class TutorialsMasterConfigurersAddressableLoader;

inline constexpr std::string_view GamePlayTutorialConfigurersAsset = "tutorials/gameplay-tutorials.json";

// Fills the loader's three gameplay tutorial services from the asset at
// `path`. A missing or malformed file, or one with too few entries for a
// tutorial, is logged as an error and leaves every service as it was (the
// tutorials then keep their steps' defaults); returns whether it filled them.
bool LoadGamePlayTutorialConfigurers(TutorialsMasterConfigurersAddressableLoader& loader,
                                     std::string_view path = GamePlayTutorialConfigurersAsset);
