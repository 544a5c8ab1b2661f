/*
 * Brings canvases, PNG bytes and GIF bytes into one form, a TPicture of TColor values, so that
 * pictures from different sources can be compared pixel by pixel. PNG goes through libpng's
 * simplified API; GIF is read from memory by giflib, and its frames are then composed one over
 * another on a single screen. The two decoders report failure through the result's Error and
 * return early, so check Error before using the pixels.
 */
#include "PictureDecode.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

TPicture PictureOf(const TCanvas& canvas) {
  TPicture p{canvas.Width(), canvas.Height(), {}};
  p.Pixels.reserve(static_cast<std::size_t>(p.Width) * static_cast<std::size_t>(p.Height));
  // Rows outside, columns inside, to match TPicture::At: in a picture 10 wide, pixel (3, 2) is
  // entry 23.
  for (std::int32_t y = 0; y < p.Height; ++y)
    for (std::int32_t x = 0; x < p.Width; ++x) p.Pixels.push_back(canvas.Pixel(x, y));
  return p;
}

std::string FirstDifference(const TPicture& expected, const TPicture& actual) {
  // Sizes come first because the loops index both pictures with the expected one's bounds.
  if (expected.Width != actual.Width || expected.Height != actual.Height)
    return "size " + std::to_string(actual.Width) + "x" + std::to_string(actual.Height) + ", expected " +
           std::to_string(expected.Width) + "x" + std::to_string(expected.Height);
  for (std::int32_t y = 0; y < expected.Height; ++y)
    for (std::int32_t x = 0; x < expected.Width; ++x)
      if (expected.At(x, y) != actual.At(x, y)) {
        char text[96];
        // Red is the low byte, so pure red prints as 0000FF.
        std::snprintf(text, sizeof text, "at %d,%d: %06X, expected %06X", x, y, actual.At(x, y), expected.At(x, y));
        return text;
      }
  return "";
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TDecodedPng DecodePng(const std::vector<std::uint8_t>& bytes) {
  TDecodedPng d;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    d.Error = image.message;
    return d;
  }
  // Read now, while format still describes the file; the request for RGB below overwrites it.
  d.Palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  // The IHDR's bit depth: byte 24 of the file.
  d.BitDepth = bytes.size() > 24 ? bytes[24] : 0;
  image.format = PNG_FORMAT_RGB;
  // PNG_IMAGE_SIZE depends on format, so the buffer can only be sized after RGB is chosen.
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    d.Error = image.message;
    return d;
  }
  d.Picture.Width = static_cast<std::int32_t>(image.width);
  d.Picture.Height = static_cast<std::int32_t>(image.height);
  // Rows are packed without padding, so the triples run straight on: bytes 12 34 56 (hex) become
  // 0x563412.
  for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
    d.Picture.Pixels.push_back(rgb[i] | (static_cast<TColor>(rgb[i + 1]) << 8) | (static_cast<TColor>(rgb[i + 2]) << 16));
  return d;
}

namespace {

struct TReader {
  const std::vector<std::uint8_t>* Bytes;
  std::size_t At = 0;
};

int ReadGifBytes(GifFileType* gif, GifByteType* out, int size) {
  auto* r = static_cast<TReader*>(gif->UserData);
  // Clamping keeps At within the bytes, so the subtraction cannot wrap. With 10 bytes left and 255
  // asked for, 10 are copied and returned.
  const std::size_t n = std::min(static_cast<std::size_t>(size), r->Bytes->size() - r->At);
  std::memcpy(out, r->Bytes->data() + r->At, n);
  r->At += n;
  return static_cast<int>(n);
}

// The NETSCAPE2.0 application extension with a loop count of 0.
bool LoopsForever(const SavedImage& image) {
  // giflib stores an extension's data sub-block as the next entry, so blocks are examined in
  // pairs.
  for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
    const ExtensionBlock& b = image.ExtensionBlocks[i];
    const ExtensionBlock& sub = image.ExtensionBlocks[i + 1];
    if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 && std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0)
      return sub.ByteCount == 3 && sub.Bytes[0] == 1 && sub.Bytes[1] == 0 && sub.Bytes[2] == 0;
  }
  return false;
}

}  // namespace

TDecodedGif DecodeGif(const std::vector<std::uint8_t>& bytes) {
  TDecodedGif d;
  TReader reader{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&reader, ReadGifBytes, &error);
  if (gif == nullptr) {
    d.Error = GifErrorString(error);
    return d;
  }
  if (DGifSlurp(gif) != GIF_OK) {
    // The message is taken before closing, which frees gif.
    d.Error = GifErrorString(gif->Error);
    DGifCloseFile(gif, &error);
    return d;
  }
  d.Width = gif->SWidth;
  d.Height = gif->SHeight;
  // giflib keeps the blocks before a frame with that frame.
  if (gif->ImageCount > 0) d.LoopsForever = LoopsForever(gif->SavedImages[0]);
  // Before the first frame the screen shows the background colour; our
  // frames never rely on it, so an unset pixel shows as clInvalid.
  TPicture screen{d.Width, d.Height,
                  std::vector<TColor>(static_cast<std::size_t>(d.Width) * static_cast<std::size_t>(d.Height), clInvalid)};
  for (int f = 0; f < gif->ImageCount; ++f) {
    const SavedImage& image = gif->SavedImages[f];
    GraphicsControlBlock gcb{};
    // Matches no colour index, whereas the zero from the initialiser would make index 0
    // transparent.
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    DGifSavedExtensionToGCB(gif, f, &gcb);
    const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    const GifImageDesc& r = image.ImageDesc;
    d.LocalTable.push_back(image.ImageDesc.ColorMap != nullptr);
    d.FrameAreas.push_back(r.Width * r.Height);
    // Kept for DISPOSE_PREVIOUS, which must undo this frame's drawing.
    const TPicture before = screen;
    for (int y = 0; y < r.Height; ++y)
      for (int x = 0; x < r.Width; ++x) {
        const int index = image.RasterBits[y * r.Width + x];
        // A transparent pixel keeps what earlier frames left there; parts of the rectangle beyond
        // the screen are dropped.
        if (index == gcb.TransparentColor || r.Left + x >= d.Width || r.Top + y >= d.Height) continue;
        const GifColorType c = index < map->ColorCount ? map->Colors[index] : GifColorType{0, 0, 0};
        screen.Pixels[static_cast<std::size_t>((r.Top + y) * d.Width + r.Left + x)] =
            c.Red | (static_cast<TColor>(c.Green) << 8) | (static_cast<TColor>(c.Blue) << 16);
      }
    // Stored before disposal, which affects only what the next frame is drawn on.
    d.Frames.push_back(screen);
    d.DelaysCs.push_back(gcb.DelayTime);
    // What the next frame starts from.
    if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
      for (int y = r.Top; y < std::min(r.Top + r.Height, d.Height); ++y)
        for (int x = r.Left; x < std::min(r.Left + r.Width, d.Width); ++x)
          screen.Pixels[static_cast<std::size_t>(y * d.Width + x)] = clInvalid;
    } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
      screen = before;
    }
  }
  // Closed only now because image and map point into giflib's memory; the results are copies.
  DGifCloseFile(gif, &error);
  return d;
}
