/*
 * Maps the suffix of a path's last component to a picture format, by name alone.
 */
#include "PictureFormat.h"

#include <cctype>

std::optional<TPictureFormat> FormatOfName(const std::string& output) {
  const std::size_t slash = output.rfind('/');
  const std::string name = slash == std::string::npos ? output : output.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // A dot in first place starts a hidden name, not a suffix: "pics/.png" has no format.
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  std::string suffix = name.substr(dot + 1);
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (suffix == "png") return TPictureFormat::Png;
  if (suffix == "gif") return TPictureFormat::Gif;
  return std::nullopt;
}
