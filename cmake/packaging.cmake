# The Debian package of the program: `cpack -G DEB` in the build folder. It holds what
# `cmake --install` puts in place: zelvar (and zelvar-cli), the menu entry and the icon.
set(CPACK_PACKAGE_NAME zelvar)
set(CPACK_PACKAGE_VENDOR "Zelvar")
set(CPACK_PACKAGE_CONTACT "Zelvar maintainers <zelvar@users.noreply.localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Precast lattice joist design by Publication 543")
set(CPACK_PACKAGE_DESCRIPTION
    "Designs the reinforcement of the precast lattice joists of joist-and-block concrete "
    "floors by the joist rules of the Iranian Publication 543, and sizes the bars of the "
    "intermediate ties. Persian, right-to-left interface.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY zelvar)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.invalid/zelvar")
# dpkg-shlibdeps names the libraries the programs link: libqt6widgets6, libqt6gui6,
# libqt6core6 and the C and C++ run-time. Nothing links the platform plug-ins that open a
# window, nor the font with Persian letters, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

include(CPack)
