# The Debian package of the program: `cpack -G DEB` in the build folder. It holds what
# `cmake --install` puts in place: the registered programs with their manual pages, the menu
# entry, the icon, the AppStream metadata, the bash completion, and the copyright file and
# changelog (packaging/debian).
set(CPACK_PACKAGE_NAME zelvar)
set(CPACK_PACKAGE_VENDOR "Zelvar")
set(CPACK_PACKAGE_CONTACT "Zelvar maintainers <zelvar@users.noreply.localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Precast lattice joist design by Publication 543")
# The extended description: lines under 80 characters, as Debian wants, and an empty line
# between paragraphs.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Designs the reinforcement of the precast lattice joists of joist-and-block\n"
    "concrete floors by the joist rules of the Iranian Publication 543: the slab\n"
    "and depth checks, the steel area, the bar arrangement and the shear check.\n"
    "It also sizes the bars of the intermediate ties across the joists, prints a\n"
    "calculation sheet and tabulates designs over a range of spans.\n"
    "\n"
    "The windows (zelvar) are in Persian, right to left. zelvar-cli runs the\n"
    "same designs from scripts, with reports, JSON and CSV.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zelvar)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# dpkg-shlibdeps names the libraries the programs link (the Qt libraries, the C and C++
# run-time). What nothing links but the programs need at run time is listed here, one
# package a line with the reason.
set(zelvar_debian_depends
    qt6-qpa-plugins  # the platform plug-ins that open a window
    qt6-translations-l10n  # Qt's own Persian texts: standard dialogs, buttons and menus
    fonts-noto-core  # Noto Sans Arabic, the Persian letters of the windows
)
list(JOIN zelvar_debian_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

include(CPack)
