/*
 * Adjusts labels from outside: one helper picks the digits on enabling, the other copies text and
 * alpha each frame.
 */
#include "core/widgets/TextWidgets.h"

#include "core/localization/LocalizationController.h"
#include "engine/core/GameObject.h"

void FontHandler::onEnable() {
  auto* label = getComponent<engine::ui::Text>();
  if (label == nullptr) return;
  auto* localization = Modules::Notification::LocalizationController::Instance();
  // Any language text containing "fa" counts as Persian; without a localization controller the
  // digits stay Latin.
  label->setPersianDigits(localization && localization->GetCurrentLanguage().find("fa") != std::string::npos);
}

void ShadowTextHandler::update() {
  if (!ReferenceTextMeshPro || !ShadowTextMeshPro) return;
  // The text is set only when it differs, which spares a needless update each frame.
  if (ShadowTextMeshPro->text() != ReferenceTextMeshPro->text()) ShadowTextMeshPro->setText(ReferenceTextMeshPro->text());
  ShadowTextMeshPro->setAlpha(ReferenceTextMeshPro->alpha());
}

void ShadowTextHandler::onCloned(const engine::CloneMap& map) {
  ReferenceTextMeshPro = map.resolve(ReferenceTextMeshPro);
  ShadowTextMeshPro = map.resolve(ShadowTextMeshPro);
}
