// Texts of the window and the page that belong to no table: dialog titles,
// the About text, the words of a running save. Japanese (Texts.h).
#pragma once

#include "Texts.h"

struct TWords {
  VORN_TEXTS_CONTEXT(Vorn)

  static constexpr const char* HelpTitle = VORN_TEXT("Vorn のヘルプ");
  static constexpr const char* AboutTitle = VORN_TEXT("Vorn について");
  // %1 is the version.
  static constexpr const char* About =
      VORN_TEXT("Vorn %1\n\n五つの正多面体が空間で回るようすを描きます。\n\nMIT ライセンスで配布しています。");
  static constexpr const char* NetTitle = VORN_TEXT("展開図を保存");
  static constexpr const char* SavingAnimation = VORN_TEXT("アニメーションを保存しています…");
  static constexpr const char* Cancel = VORN_TEXT("キャンセル");
  static constexpr const char* OutOfMemory = VORN_TEXT("メモリが足りません");
};
