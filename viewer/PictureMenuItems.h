// The picture's menu (a right click on the picture), once for the window
// and the page: its items in order, where a line starts a new group, and
// each item's text and keys. Texts are Japanese (Texts.h).
#pragma once

#include <cstdint>
#include <span>

enum class TMenuCommand : std::uint8_t {
  SavePicture,
  CopyPicture,
  SaveAnimation,
  CopyLink,
  LinkQrCode,
  SaveNet,
  SaveSolidPrint,
  Unfold,
  Facts,
  Letters,
  Cut,
  Views,
  Family,
  Dual,
  ZoomFit,
  ResetView,
  Help,
  About,
  NetGallery,
  Path,
  Count,
  Motion,
};

struct TMenuItem {
  TMenuCommand Command;
  const char* Id;    // the command's short name ("save"), for the page
  const char* Text;
  const char* Keys;  // in the portable form "Ctrl+Shift+S"; empty for none
  bool Checkable;    // an item that stays ticked until chosen again
  bool GroupStart;   // a line above it
};

std::span<const TMenuItem> PictureMenuItems();
const TMenuItem& PictureMenuItem(TMenuCommand Command);
