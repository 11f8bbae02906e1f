/*
 * Keeps the pointer to the current save file without owning it.
 */
#include "core/SaveFileUtility.h"

namespace {
engine::SaveFile* gFile = nullptr;
}

void SaveFileUtility::SetFile(engine::SaveFile* file) { gFile = file; }
engine::SaveFile* SaveFileUtility::File() { return gFile; }
