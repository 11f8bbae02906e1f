#pragma once
// The sprite-sheet JSON document (the JSON-array layout of texture packers).
// Keys are matched exactly; missing ones keep their zero value. Only
// frames[i].frame and meta.size are used by the player.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FrameData {
  int x = 0, y = 0, w = 0, h = 0;
};
struct SpriteSourceSize {
  int x = 0, y = 0, w = 0, h = 0;
};
struct SourceSize {
  int w = 0, h = 0;
};
struct Frame {
  std::string filename;
  FrameData frame;
  bool rotated = false;
  bool trimmed = false;
  SpriteSourceSize spriteSourceSize;
  SourceSize sourceSize;
};
struct Size {
  int w = 0, h = 0;
};
struct MetaData {
  std::string app, version, image, format;
  Size size;
  std::string scale;
};
struct AnimationData {
  std::vector<Frame> frames;
  MetaData meta;

  // None when the text is not a JSON object.
  static std::optional<AnimationData> FromJson(std::string_view text);
};
