#include "Image.h"

#include <algorithm>

void TImage::SetSize(std::int32_t width, std::int32_t height) {
  FWidth = std::max(width, 0);
  FHeight = std::max(height, 0);
  if (FCanvas) FCanvas->Resize(FWidth, FHeight);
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
