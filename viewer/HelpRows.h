// The help window's rows, once for the window and the page: what each
// control of the panel does, and every mouse and key action. Where the page
// does otherwise (it saves PNG only, and prints the net rather than saving
// PDF), its row says so in its own words, and the window's keys for full
// screen are the window's alone. Texts are Japanese (Texts.h).
#pragma once

#include <cstdint>
#include <vector>

enum class TShownIn : std::uint8_t { Both, Window, Page };

struct THelpRow {
  const char* What;
  const char* Does;
  TShownIn Shown = TShownIn::Both;
};

struct THelpSection {
  const char* Heading;
  std::vector<THelpRow> Rows;
};

std::vector<THelpSection> HelpSections();
