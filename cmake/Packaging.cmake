# The Debian package. `cmake --build build --target package` writes
# build/keelwar_<version>_<architecture>.deb.
set(KW_PACKAGE_MAINTAINER "Keel War developers <keelwar@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME keelwar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Keel War developers")
set(CPACK_PACKAGE_CONTACT ${KW_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "naval guessing game for one or two players")
set(CPACK_PACKAGE_DESCRIPTION [[
Keel War is the classic two-sided naval guessing game. Each side hides five
ships on a 10 by 10 grid and fires at the other side's cells; whoever sinks
the whole enemy fleet first wins.

Play against the computer, Battle Bob; with a friend at the same machine,
with a hand-over between turns; or over the internet, with a chat window.
The ten best winning scores are kept, and a game can be saved and loaded.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KW_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked libraries come from dpkg-shlibdeps. The fonts are loaded at run time, and so are
# SDL2, when the sound starts, and the router's and the local network's libraries, when the
# Internet Game dialog first hosts or joins: none is linked, so each is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-dejavu-extra, libsdl2-2.0-0, libminiupnpc17, libnatpmp1, libavahi-client3, libavahi-common3")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
