# The Debian package: `cpack --config build/CPackConfig.cmake` makes
# vorbello_<version>_<arch>.deb. It holds the program component only: the
# record files are made by the package's own scripts, when missing, so that
# an upgrade or a removal never touches a teacher's record.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorbello)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};programma;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The Vorbello developers <sviluppo@vorbello.example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links, as dpkg-shlibdeps finds them, and the
# fonts the window's design asks for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# The synopsis, and the long description under it, each line as Debian
# writes it (CPack adds the leading blank).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of fractions of a whole number for primary school")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vorbello asks the pupil's name, then poses one problem after another,
such as Calcola i 3/4 di 24, while a fifteen-minute clock counts down, and
counts right, wrong and total answers. Everything the pupil sees is in
Italian. It can be played from the keyboard alone and with a screen reader.
.
Vorbello chiede il nome dell'alunno, poi propone un calcolo dopo l'altro,
come Calcola i 3/4 di 24, mentre un orologio conta quindici minuti, e conta
le risposte esatte, errate e totali. Si gioca anche con la sola tastiera e
con un lettore di schermo.")

foreach(script postinst postrm)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/${script}.in ${PROJECT_BINARY_DIR}/debian/${script} @ONLY)
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_BINARY_DIR}/debian/postinst;${PROJECT_BINARY_DIR}/debian/postrm")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
