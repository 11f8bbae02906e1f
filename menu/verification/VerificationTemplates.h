#pragma once
// The phone verification panels as the renderer draws them: the settings
// screen's number part ("SendPhoneNumber"), the compact prompt
// ("NeedToVerify") and the code screen ("VerificationUser"), with their
// buttons and panel links wired as an editor would.

namespace engine {
class Resources;
}

namespace Modules::Verification {

void AddTemplates(engine::Resources& resources);

}  // namespace Modules::Verification
