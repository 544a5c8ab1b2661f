# `make package`: one Debian package of everything `cmake --install` puts in
# place, under /usr. Its dependencies come from the libraries the programs
# link (dpkg-shlibdeps), so apt installs it on a plain Debian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vorn developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "the five regular solids turning in space")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorn shows the five regular solids (tetrahedron, cube, octahedron,
dodecahedron and icosahedron) turning in space, as outlines seen from an
eye that circles them: front faces bright, back faces dotted. It can also
draw the truncated and the midpoint solids, hatch the faces and show the
axes, in parallel or perspective projection.

vorn-render draws the same frames without a window, as PNG pictures or an
animated GIF.

Licence: MIT.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vorn_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VORN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The captions are Japanese: without such a font they show as boxes; and
# without Qt's translations its dialogs and buttons speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-japanese-gothic, qt6-translations-l10n")
include(CPack)
