// What the tests of vorn-render share.
#include "RenderTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "PictureDecode.h"

std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const std::string& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

TChildRun Render(const std::vector<std::string>& args, const TChildSetup& setup) {
  return RunChild(VORN_RENDER_PATH, args, setup);
}

std::string NumberedName(const std::string& stem, int frame) {
  char text[16];
  std::snprintf(text, sizeof text, "-%04d", frame);
  return stem + text + ".png";
}

void ExpectOneLine(const std::string& err) {
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.rfind("vorn-render: ", 0), 0u) << err;
}

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string ReadText(const std::string& path) {
  const std::vector<std::uint8_t> b = ReadFileBytes(path);
  return {b.begin(), b.end()};
}
