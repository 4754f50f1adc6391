#pragma once
// Small value types shared by the whole engine: 2D vectors and RGBA colours.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

// v turned by `degrees` about the origin; positive angles turn x towards y.
inline Vec2 rotated(Vec2 v, float degrees) {
  if (degrees == 0) return v;  // what the turn by 0 gives, without the sine and cosine
  float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(rad);
  float s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Each axis of v times the same axis of `by` (a point or size under a per-axis scale).
constexpr Vec2 scaled(Vec2 v, Vec2 by) { return {v.x * by.x, v.y * by.y}; }

// Colour with straight (not premultiplied) alpha, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Parses "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque white.
  static Color hex(std::string_view text);
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {1, 1, 1, 0}; }
};

}  // namespace engine
