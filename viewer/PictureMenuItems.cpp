#include "PictureMenuItems.h"

#include "RunErrors.h"
#include "Texts.h"

namespace {

using enum TMenuCommand;

struct TMenuTexts {
  VORN_TEXTS_CONTEXT(Vorn)

  static constexpr TMenuItem Items[] = {
      {SavePicture, "save", VORN_TEXT("画像を保存…"), "Ctrl+S", false, false},
      {CopyPicture, "copy", VORN_TEXT("画像をコピー"), "Ctrl+C", false, false},
      {SaveAnimation, "export", VORN_TEXT("アニメーションを保存…"), "Ctrl+Shift+S", false, false},
      {CopyLink, "link", VORN_TEXT("リンクをコピー"), "", false, true},
      {LinkQrCode, "qr", VORN_TEXT("QRコード…"), "", false, false},
      {SaveNet, "net", VORN_TEXT("展開図を保存…"), "", false, true},
      {SaveSolidPrint, "print3d", VORN_TEXT("3Dプリント用に保存…"), "", false, false},
      {Unfold, "unfold", VORN_TEXT("展開する"), "", true, false},
      {Facts, "facts", VORN_TEXT("この立体について"), "", false, false},
      {NetGallery, "gallery", VORN_TEXT("展開図の一覧…"), "", false, false},
      {Letters, "letters", VORN_TEXT("頂点の文字"), "", true, true},
      {Cut, "cut", VORN_TEXT("切断…"), "", false, false},
      {Views, "views", VORN_TEXT("投影図…"), "", false, false},
      {Family, "family", VORN_TEXT("切頂から双対へ…"), "", false, false},
      {Dual, "dual", VORN_TEXT("双対を重ねる"), "", true, false},
      {Path, "path", VORN_TEXT("糸の最短経路…"), "", false, false},
      {Count, "count", VORN_TEXT("数える…"), "", false, false},
      {Motion, "move", VORN_TEXT("動点…"), "", false, false},
      {ZoomFit, "fit", VORN_TEXT("大きく表示"), "Ctrl+Shift+F", true, true},
      {ResetView, "reset", VORN_TEXT("表示を元に戻す"), "", false, false},
      {Help, "help", VORN_TEXT("ヘルプ"), "F1", false, true},
      {About, "about", VORN_TEXT("バージョン情報"), "", false, false},
  };
};

}  // namespace

std::span<const TMenuItem> PictureMenuItems() { return TMenuTexts::Items; }

const TMenuItem& PictureMenuItem(TMenuCommand Command) {
  for (const TMenuItem& item : TMenuTexts::Items)
    if (item.Command == Command) return item;
  // Each command has an item at present, so this is reached only by a value outside the
  // enumeration or by a new command not yet in the table.
  throw ERangeError();
}
