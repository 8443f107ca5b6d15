# A Debian package of the installed program: `cpack` in the build folder.
# Its dependencies are read from the shared libraries that the program links,
# plus what it needs besides them: the face that stands in for the window's
# fonts, and the desktop's opener for a picture double-clicked in the list.
# The maintainer is whoever makes the package (QUILLMOOR_PACKAGER, "Name
# <address>"); the tree names none.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmoor)
set(CPACK_PACKAGE_VENDOR "The Quillmoor developers")
set(CPACK_PACKAGE_CONTACT "${QUILLMOOR_PACKAGER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "move numbered pictures into one folder for each name")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillmoor tidies one folder of pictures: files whose names end in a number\n\
 (beach01.jpg, beach02.jpg ...) are grouped by the name before the number,\n\
 and every name with at least the chosen number of files gets a sub-folder\n\
 into which its files are moved. A testing mode only lists what would move.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
