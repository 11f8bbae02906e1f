/*
 * Carries a simple step from start to completion: starting shows the overlay and posts busy to the
 * server, a tap on a done task goes to the manager through the stored callback, and completing
 * posts proceed and takes the overlay down.
 */
#include "tutorials/TarnwickTutorialStep.h"

#include "network/Common/ServerCall.h"

namespace {

void sendToServer(Modules::Network::Socket::IO::EventName event, Modules::Network::Rest::API::EndPointName endpoint) {
  Modules::Network::Common::ServerCall::Create(event, endpoint, platform::http::Method::Post)->Send();
}

}  // namespace

void TarnwickTutorialStepBase::SendBusy() {
  sendToServer(Modules::Network::Socket::IO::EventName::TutorialBusy,
               Modules::Network::Rest::API::EndPointName::tutorial_busy);
}

void TarnwickTutorialStepBase::SendProceed() {
  sendToServer(Modules::Network::Socket::IO::EventName::TutorialProceed,
               Modules::Network::Rest::API::EndPointName::tutorial_proceed);
}

void TarnwickSimpleTutorialStep::StartStep() {
  if (!CheckCanBeShown()) return;
  if (presentation) presentation->Show({}, ShowDelay);
  SendBusy();
}

void TarnwickSimpleTutorialStep::CompleteStep(bool needToProceedTutorial) {
  state = StepState::IsCompleted;
  if (needToProceedTutorial) SendProceed();
  RemovePresentation();
}

void TarnwickSimpleTutorialStep::HandleUserClickedButton() {
  // Calling an empty std::function throws, so a step that was never given a callback ignores the
  // tap.
  if (CheckIsTaskDone() && informManagerStepTaskIsDone) informManagerStepTaskIsDone();
}

void TarnwickSimpleTutorialStep::SetTarget(engine::GameObject* target) {
  if (presentation) presentation->TargetHighlightObject = target;
}
