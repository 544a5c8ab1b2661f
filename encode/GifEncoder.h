// An animated GIF written frame by frame: every frame decodes to exactly the
// canvas it was given (no dithering, no colour lost; at most 256 colours a
// frame), and the animation loops forever. To keep files small each frame
// after the first holds only the rectangle that changed since the one
// before, drawn over it. (Leaving the unchanged pixels in that rectangle
// transparent, as gifsicle can, made these pictures larger: it breaks the
// long runs of background that LZW packs well.)
//
// Typical use, with a file that appears only when everything succeeded:
//   TOutputFile file(path);
//   TGifWriter gif(file, width, height, delayMs);
//   for (each frame) gif.AddFrame(canvas);  // stop here to abandon: no file
//   gif.Finish();
//   file.Commit();
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "ByteSink.h"
#include "Canvas.h"
#include "ColorIndex.h"

struct GifFileType;

class TGifWriter {
public:
  static constexpr int MinDelayMs = 20;      // shorter delays are slowed down by viewers
  static constexpr int MaxDelayMs = 655350;  // the longest a GIF holds

  // An animation of width x height pixels (1 to 65535) into sink, which must
  // outlive the writer; each frame shows for delayMs milliseconds (MinDelayMs
  // to MaxDelayMs). GIF keeps hundredths of a second: frame n ends at n x
  // delayMs rounded to the nearest hundredth (halves up), so single delays
  // may differ by a hundredth while the running time stays true.
  // std::invalid_argument for a size or delay out of range.
  TGifWriter(TByteSink& sink, std::int32_t width, std::int32_t height, int delayMs);
  // Without Finish, stops writing; what the sink holds is not a GIF.
  ~TGifWriter();
  TGifWriter(const TGifWriter&) = delete;
  TGifWriter& operator=(const TGifWriter&) = delete;

  // Appends the canvas (of the writer's size) as the next frame. EWriteError
  // when the sink fails or the frame has more than 256 colours; the writer
  // takes no more frames after an error.
  void AddFrame(const TCanvas& canvas);
  // Ends the file (after at least one frame). EWriteError when the sink fails.
  void Finish();

  int FrameCount() const { return FFrames; }

private:
  struct TFrameRect {
    std::int32_t Left, Top, Right, Bottom;
  };
  void WriteHeader(const TColorIndex& colors);
  void WriteFrame(const TCanvas& canvas, const TFrameRect& rect, const TColorIndex& table, bool global);
  int NextDelayCs();
  // Rethrows the sink's error, or throws giflib's.
  [[noreturn]] void Fail(int gifError);
  void Check(int gifResult);

  static int WriteBytes(GifFileType* gif, const std::uint8_t* data, int size);

  TByteSink& FSink;
  GifFileType* FGif = nullptr;
  std::int32_t FWidth, FHeight;
  int FDelayMs;
  long long FElapsedMs = 0;  // the running time of the frames written
  int FFrames = 0;
  bool FBroken = false;   // an error happened: no more frames
  bool FDiscard = false;  // closing an abandoned file: drop its last bytes
  std::exception_ptr FSinkError;
  TColorIndex FGlobal;            // the first frame's colours
  // The picture the frames so far compose. Not filled when made: the first
  // frame, which is the whole picture, writes every row of it a row at a
  // time between the interrupt's checks (a 16384² GIF's is 1 GiB).
  std::unique_ptr<TColor[]> FPrevious;
  std::vector<TColor> FRow;
  std::vector<std::uint8_t> FLine;
};
