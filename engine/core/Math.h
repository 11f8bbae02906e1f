/*
 * Plain float aggregates passed by value, with arithmetic done component by component. The vector
 * and colour lerps all go through the scalar one, so they share its behaviour outside 0 to 1.
 */
#pragma once
// Small value types shared by the engine: 2D/3D vectors, colours, rectangles.

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // Exact float comparison without a tolerance: values reached by different arithmetic may compare
  // unequal.
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  static constexpr Vec3 one() { return {1, 1, 1}; }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
};

// A default Color is opaque white, not transparent black; use clear() for the latter.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // Parses "#RRGGBB" or "#RRGGBBAA"; returns white for anything else.
  static Color fromHex(const char* hex);
  friend bool operator==(Color, Color) = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the shared edge of two adjacent rectangles is in
  // both. A negative width or height contains nothing.
  bool contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  friend bool operator==(Rect, Rect) = default;
};

// t isn't clamped: lerp(2, 6, 0.5) is 4, and t = 1.5 extrapolates to 8.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace engine
