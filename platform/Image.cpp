#include "Image.h"

#include <algorithm>

void TImage::SetSize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0), height = std::max(height, 0);
  // The bitmap first: when it cannot follow, the size stays with it.
  if (FCanvas) FCanvas->Resize(width, height);
  FWidth = width, FHeight = height;
}

TCanvas& TImage::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TCanvas>(FWidth, FHeight);
    FCanvas->SetListener(FListener);
    if (FListener) FListener->CanvasChanged();
  }
  return *FCanvas;
}

void TImage::SetListener(TCanvasListener* listener) {
  FListener = listener;
  if (FCanvas) FCanvas->SetListener(listener);
}
