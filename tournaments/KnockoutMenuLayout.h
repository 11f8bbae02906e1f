#pragma once
// The main menu's knockout-cup pieces as an editor would lay them out: the
// Silver and Gold ticket buttons in the selector's ticket holder, the loss
// bar in its knockout bar holder, and on the menu's root the settings fetch
// and the menu's handle on the buttons.

#include <functional>
#include <string>

namespace engine {
class GameObject;
}
class KnockoutCupController;

namespace KnockoutMenuLayout {

void AddTicketButtons(engine::GameObject& ticketHolder);
void AddLossBar(engine::GameObject& barHolder);
// Adds the settings fetch (writing store prices into the menu's parameter
// bag through `writeToMenuBag`) and the controller bound to the ticket
// buttons found under `menuRoot`.
KnockoutCupController& AddMenuHandlers(engine::GameObject& menuRoot,
                                       std::function<void(const std::string&, float)> writeToMenuBag);

}  // namespace KnockoutMenuLayout
