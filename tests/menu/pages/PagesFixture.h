#pragma once
// The menu's pages on a panel stack with a preference store, a save file
// and a back-button handler in a temporary folder (the verification
// fixture's), plus the pages' templates.

#include "engine/resources/Resources.h"
#include "menu/pages/PageTemplates.h"
#include "tests/menu/verification/VerificationFixture.h"

namespace menu::test {

class PagesFixture : public network::test::VerificationFixture {
 protected:
  PagesFixture() {
    Menu::Pages::AddTemplates(engine::Resources::current());
    t.step(0);
  }
};

}  // namespace menu::test
