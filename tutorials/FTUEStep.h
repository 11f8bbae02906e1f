/*
 * Numbers the steps 0 to 23 without gaps. FTUEManager saves flags under these numbers and loops up
 * to its StepCount, so renumbering would attach saved flags to other steps, and a step added at 24
 * needs a larger StepCount.
 */
#pragma once
// The steps of the first-time experience in the first match and after it.

enum class FTUEStep {
  InGameBegining = 0,
  InGameSelectFirstWord = 1,
  InGameSelectSecondWord = 2,
  InGameSelectThirdWord = 3,
  InGameSelectForthWord = 4,
  InGameSendWord1 = 5,
  InGameCheckWordLegend = 6,
  ExplainWordLegend = 7,
  FirstOpponentRound = 8,
  InGameFirstResponse = 9,
  InGameSecondResponse = 10,
  InGameSelectThirdCorrectChar = 11,
  InGameSelectSecondCorrectChar = 12,
  InGameSelectFirstCorrectChar = 13,
  InGameSelectForthCorrectChar = 14,
  InGameFirstOppenentWordRecieved = 15,
  InGameSecondOppenentWordRecieved = 16,
  GameResult = 17,
  AfterFirstGameChest = 18,
  SelectChestsTab = 19,
  SelectFirstChest = 20,
  UnlockFirstChest = 21,
  SelectCosmeticTab = 22,
  OpenedCosmeticsTab = 23,
};
