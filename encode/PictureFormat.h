// The picture formats the encoders write, and the one a file name's suffix
// asks for; the renderer and the window choose by the same rule.
#pragma once

#include <optional>
#include <string>

enum class TPictureFormat { Png, Gif };

// The format of a name's suffix (.png or .gif, in any case), if any; the
// suffix of the last component of a path only.
std::optional<TPictureFormat> FormatOfName(const std::string& output);
