#pragma once
// Something that plays and stops a visual effect when asked, found on an
// object by the components that animate it (a mode emblem's confetti).

class IPlayVfx {
 public:
  virtual ~IPlayVfx() = default;
  virtual void PlayVFX() {}
  virtual void StopVFX() {}
};
