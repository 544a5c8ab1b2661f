#include "PictureFormat.h"

#include "NameSuffix.h"

std::optional<TPictureFormat> FormatOfName(const std::string& output) {
  const std::string suffix = SuffixOfName(output);
  if (suffix == "png") return TPictureFormat::Png;
  if (suffix == "gif") return TPictureFormat::Gif;
  return std::nullopt;
}
