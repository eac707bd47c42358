/*
 * Provides a float colour whose arithmetic treats alpha like the other channels and leaves results
 * unclamped, so sums may exceed 1 until clamped() is called.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace eng {

/// RGBA colour, components nominally 0..1. Stored unclamped; clamped when drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Compares the floats exactly, without a tolerance.
  constexpr bool operator==(const Color&) const = default;
  // Scales alpha too: white times 0.5 is also half transparent.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Tints channel by channel; multiplying by white changes nothing.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color clamped() const {
    auto c = [](float v) { return std::clamp(v, 0.f, 1.f); };
    return {c(r), c(g), c(b), c(a)};
  }
  static constexpr Color Lerp(Color x, Color y, float t) {
    // Holding t to 0..1 keeps the result between the two colours.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Dividing by 255 maps the full byte to exactly 1; 51 becomes 0.2.
  static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // Transparent black, so a Lerp from red to this darkens while it fades: halfway is {0.5, 0, 0,
  // 0.5}.
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace eng
