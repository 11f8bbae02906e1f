#pragma once
// What a caller asks of the modal pusher: the modal's texts, its kind and
// the actions of its buttons.

#include <functional>
#include <string>

class ModalPanelData {
 public:
  enum class ModalType : int { OkCancel = 0, Ok = 1, Popup = 2 };

  ModalPanelData() = default;
  ModalPanelData(std::string Title, std::string Body, std::string OkText, std::string CancelText, ModalType Type,
                 std::function<void()> OnConfirm, std::function<void()> OnCancel)
      : titleString(std::move(Title)),
        bodyString(std::move(Body)),
        okButtonString(std::move(OkText)),
        cancelButtonString(std::move(CancelText)),
        type(Type),
        onConfirm(std::move(OnConfirm)),
        onCancel(std::move(OnCancel)) {}

  std::string titleString;
  std::string bodyString;
  std::string okButtonString;
  std::string cancelButtonString;
  ModalType type = ModalType::OkCancel;
  std::function<void()> onConfirm;  // may be empty
  std::function<void()> onCancel;   // may be empty
};
