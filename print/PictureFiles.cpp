/*
 * Feeds canvases to a PNG or GIF encoder that writes into a TOutputFile. Commit comes last, after
 * the encoder is done, so an early return or an exception skips it.
 */
#include "PictureFiles.h"

#include <algorithm>

#include "GifEncoder.h"
#include "OrbitAnimation.h"
#include "OutputFile.h"
#include "PngEncoder.h"

void SavePicture(TViewer& Viewer, const std::string& Name, TPictureFormat Format) {
  // Tested before the output file is opened, so an empty viewer never touches Name.
  if (!Viewer.Image.HasPicture()) return;
  const TCanvas& canvas = Viewer.Image.Canvas();
  TOutputFile file(Name);
  if (Format == TPictureFormat::Png) {
    WritePng(canvas, file);
  } else {
    TGifWriter gif(file, canvas.Width(), canvas.Height(), TGifWriter::MinDelayMs);
    gif.AddFrame(canvas);
    gif.Finish();
  }
  file.Commit();
}

bool SaveAnimation(TViewer& Viewer, const std::string& Name, int DelayMs,
                   const std::function<bool(int Done)>& GoOn) {
  TOrbitAnimation animation(Viewer);
  TOutputFile file(Name);
  // Viewers slow down delays shorter than GIF's shortest.
  TGifWriter gif(file, animation.Width(), animation.Height(), std::max(DelayMs, TGifWriter::MinDelayMs));
  // GoOn gets 0 before the first frame and CircleTicks - 1 before the last, never the full count.
  for (int frame = 0; frame < TOrbitAnimation::CircleTicks; ++frame) {
    // Leaving here abandons the file: nothing is left behind.
    if (!GoOn(frame)) return false;
    gif.AddFrame(animation.NextFrame());
  }
  gif.Finish();
  file.Commit();
  return true;
}
