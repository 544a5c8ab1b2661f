// The suffix of an output file's name, by one rule for every kind of file
// the programs write: a name that is a suffix alone (".png") is a hidden
// file's name with no name before its suffix, and asks for no format.
#pragma once

#include <string>

// The suffix of the path's last name without its dot, in lower case
// ("png" for out.PNG), or "" where it has none or is the whole name.
std::string SuffixOfName(const std::string& Name);

// Whether the path's last name is a dot and a suffix alone (".png", "a/.pdf").
bool IsSuffixAlone(const std::string& Name);
