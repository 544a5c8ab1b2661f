#!/bin/sh
# `cmake --install` into a folder of its own, under /usr: exactly the files of
# installed-files.txt, a desktop entry and metainfo that the freedesktop and
# AppStream validators accept (the metainfo's desktop entry and icon found in
# the tree), icons of their sizes with transparency, a scalable icon that
# gdk-pixbuf loads, manual pages that carry each program's version and vorn's
# controls.
#   InstalledFilesTest.sh CMAKE BUILD_DIR VERSION
set -eu
cmake=$1 build=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "InstalledFilesTest: $*" >&2; exit 1; }

DESTDIR="$tmp/root" "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; fail "cmake --install failed"; }
usr=$tmp/root/usr
(cd "$usr" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$tmp/files"
diff -u "$here/installed-files.txt" "$tmp/files" >&2 || fail "installed files differ from installed-files.txt (- wanted, + found)"
[ "$(find "$tmp/root" -mindepth 1 -maxdepth 1)" = "$usr" ] || fail "something was installed outside /usr"

desktop-file-validate "$usr/share/applications/io.github.vorn.Vorn.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.vorn.Vorn.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$tmp/root" || fail "appstreamcli validate-tree"

for size in 48 128 256; do
  kind=$(file -b "$usr/share/icons/hicolor/${size}x$size/apps/io.github.vorn.Vorn.png")
  case $kind in
    "PNG image data, $size x $size, 8-bit/color RGBA"*) ;;
    *) fail "icon at $size: $kind" ;;
  esac
done

# Menus and panels of GTK desktops load icons through gdk-pixbuf, which
# knows an SVG by "<svg" near the file's start.
svg=$usr/share/icons/hicolor/scalable/apps/io.github.vorn.Vorn.svg
gdk-pixbuf-thumbnailer -s 48 "$svg" "$tmp/svg.png" || fail "gdk-pixbuf cannot load the scalable icon"
case $(file -b "$tmp/svg.png") in
  "PNG image data, 48 x 48, 8-bit/color RGBA"*) ;;
  *) fail "the scalable icon at 48: $(file -b "$tmp/svg.png")" ;;
esac

man=$usr/share/man/man1
grep -q "^\.TH VORN \"1\" .* \"vorn $version\"" "$man/vorn.1" || fail "vorn.1 lacks vorn $version"
grep -q '^\.SH CONTROLS' "$man/vorn.1" || fail "vorn.1 lacks its CONTROLS section"
grep -q "^\.TH VORN-RENDER \"1\" .* \"vorn-render $version\"" "$man/vorn-render.1" || fail "vorn-render.1 lacks vorn-render $version"
grep -q 'output' "$man/vorn-render.1" || fail "vorn-render.1 lacks the options"
echo "InstalledFilesTest: passed"
