// The program's icon for its windows: the PNG sizes drawn by vorn-render at
// build time, compiled in as resources, so the window shows it wherever the
// program was started from.
#pragma once

#include <QIcon>

// The application id that names the desktop entry, the icon and the
// metainfo, for QGuiApplication::setDesktopFileName.
inline constexpr const char* AppId = "io.github.vorn.Vorn";

QIcon AppIcon();
