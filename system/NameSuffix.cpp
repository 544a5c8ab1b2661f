#include "NameSuffix.h"

#include <cctype>

namespace {

std::string LastName(const std::string& Name) {
  const std::size_t slash = Name.rfind('/');
  return slash == std::string::npos ? Name : Name.substr(slash + 1);
}

}  // namespace

std::string SuffixOfName(const std::string& Name) {
  const std::string name = LastName(Name);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return "";
  std::string suffix = name.substr(dot + 1);
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return suffix;
}

bool IsSuffixAlone(const std::string& Name) {
  const std::string name = LastName(Name);
  return name.size() > 1 && name.rfind('.') == 0;
}
