// What the tests of vorn-render share: the program run as a user runs it,
// the argument vectors they give it, and the files it leaves.
#pragma once

#include <string>
#include <vector>

#include "ChildRun.h"

// vorn-render (VORN_RENDER_PATH) run with `args`.
TChildRun Render(const std::vector<std::string>& args, const TChildSetup& setup = {});

// The arguments on one line, for a failure's message.
std::string Joined(const std::vector<std::string>& args);
// `args` with `more` after them.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more);

// The file of frame `frame` in a run of up to 9999 PNGs: stem-0001.png.
std::string NumberedName(const std::string& stem, int frame);

// An error is one line, and it names the program first.
void ExpectOneLine(const std::string& err);

void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);
