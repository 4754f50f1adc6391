#pragma once
// A throwaway asset folder for tests: write texts, templates and small PNGs
// into it, use it as a resource root, and it is removed afterwards.
#include <string>

#include "engine/core/math.h"

class TempAssets {
 public:
  TempAssets();
  ~TempAssets();
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  const std::string& root() const { return root_; }
  // Writes `bytes` at the relative path (folders are made); returns the full path.
  std::string write(const std::string& relativePath, const std::string& bytes);
  // A PNG of one colour, `width` x `height` pixels, at the relative path.
  std::string writePng(const std::string& relativePath, int width, int height, engine::Color color);
  // A PNG filled with `fill` inside a frame `border` pixels wide in `frame`.
  std::string writeFramedPng(const std::string& relativePath, int width, int height, int border,
                             engine::Color frame, engine::Color fill);

 private:
  std::string root_;
};
