// The texts a user reads, written once, in Japanese, in the headless core:
// the window translates each through Qt (translations/vorn_en.ts), the page
// through the same file, and neither types it again.
//
// VORN_TEXT marks a text where it stands; make lupdate collects it under the
// context its struct names with VORN_TEXTS_CONTEXT, which is "Vorn" for all
// of the program's texts (lupdate is told these are Qt's QT_TR_NOOP and
// Q_DECLARE_TR_FUNCTIONS, so that no Qt header is needed here).
#pragma once

#define VORN_TEXT(Text) Text
#define VORN_TEXTS_CONTEXT(Context)
