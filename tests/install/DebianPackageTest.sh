#!/bin/sh
# The Debian package as `make package` makes it, made into a folder of its
# own: it holds exactly the files of installed-files.txt under /usr, its
# control fields name the licence's home, the maintainer and the libraries
# the programs link, and unpacked into an empty root its programs run from
# there: versions, and a small render read back as a PNG.
#   DebianPackageTest.sh CPACK BUILD_DIR VERSION
set -eu
cpack=$1 build=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "DebianPackageTest: $*" >&2; exit 1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
set -- "$tmp"/out/vorn_"$version"_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fail "no single vorn_${version}_ARCH.deb in the output: $(ls "$tmp/out")"
deb=$1

dpkg-deb -c "$deb" | awk '/^-/ { print $NF }' | sed 's|^\./usr/||' | LC_ALL=C sort >"$tmp/files"
diff -u "$here/installed-files.txt" "$tmp/files" >&2 || fail "packaged files differ from installed-files.txt (- wanted, + found)"
[ -z "$(dpkg-deb -c "$deb" | awk '{ print $NF }' | grep -v '^\./$' | grep -v '^\./usr/')" ] ||
  fail "the package holds files outside /usr"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vorn ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Section)" ] || fail "no Maintainer or Section"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libpng16-16 libgif7 libstdc++6 libc6; do
  echo "$depends" | grep -qwF "$lib" || fail "Depends lacks $lib (from the linked libraries): $depends"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/vorn/copyright | grep -q '^License: MIT$' ||
  fail "usr/share/doc/vorn/copyright does not name the MIT licence"

dpkg-deb -x "$deb" "$tmp/root"
bin=$tmp/root/usr/bin
[ "$("$bin/vorn-render" --version)" = "vorn-render $version" ] || fail "vorn-render --version"
[ "$("$bin/vorn" --version)" = "vorn $version" ] || fail "vorn --version"
"$bin/vorn-render" --solid icosahedron --fill cross --size 64x48 -o "$tmp/icosahedron.png" || fail "vorn-render"
case $(file -b "$tmp/icosahedron.png") in
  "PNG image data, 64 x 48,"*) ;;
  *) fail "the render is not a 64 x 48 PNG: $(file -b "$tmp/icosahedron.png")" ;;
esac
echo "DebianPackageTest: passed"
