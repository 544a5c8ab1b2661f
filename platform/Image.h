// The picture control: a control size, and a canvas whose bitmap is created
// on first use with the control's size at that moment. Headless; a host
// widget shows the bitmap and calls Paint whenever it paints.
#pragma once

#include <cstdint>
#include <memory>

#include "Canvas.h"

class TImage {
public:
  TImage() = default;
  virtual ~TImage() = default;
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  std::int32_t Width() const { return FWidth; }
  std::int32_t Height() const { return FHeight; }
  // Sizes below zero count as zero. When a bitmap exists it follows the new
  // size (keeping what overlaps), so a control that grows never shows a
  // picture cut to its first size. All or nothing: when the bitmap cannot
  // have the new size (std::bad_alloc), size and bitmap stay as they were.
  void SetWidth(std::int32_t width) { SetSize(width, FHeight); }
  void SetHeight(std::int32_t height) { SetSize(FWidth, height); }
  void SetSize(std::int32_t width, std::int32_t height);

  // The canvas of the picture; the first use creates the bitmap.
  TCanvas& Canvas();
  bool HasPicture() const { return FCanvas != nullptr; }

  // Runs whenever the control paints, after the host has shown the bitmap.
  virtual void Paint() {}

  // The host to tell when the picture changes (or nullptr).
  void SetListener(TCanvasListener* listener);

private:
  std::int32_t FWidth = 0;
  std::int32_t FHeight = 0;
  std::unique_ptr<TCanvas> FCanvas;
  TCanvasListener* FListener = nullptr;
};
