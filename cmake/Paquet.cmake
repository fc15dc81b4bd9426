# The Debian package of the console (cpack -G DEB in a release build): what `cmake --install`
# puts, under /usr. Its libraries' packages are found by dpkg-shlibdeps; the faces and the
# dictionary the console reads at run time are the lists of scripts/installer-dependances.sh.
# The package has no maintainer scripts: its files are its own (the installation step of the
# program is for copies installed elsewhere, under their own prefix), the desktop and icon
# caches follow from the triggers of desktop-file-utils and hicolor-icon-theme, polkit reads its
# actions folder by itself, and removing or purging it leaves the users' data where they are.
file(READ ${CMAKE_SOURCE_DIR}/scripts/installer-dependances.sh vn_script_dependances)
function(vn_liste_paquets NOM SORTIE)
  if(NOT vn_script_dependances MATCHES "\n${NOM}=\\(([^)\n]*)\\)")
    message(FATAL_ERROR "scripts/installer-dependances.sh has no list ${NOM}=(...) on one line")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" vn_liste)
  string(REGEX REPLACE "[ \t]+" ", " vn_liste "${vn_liste}")
  set(${SORTIE} "${vn_liste}" PARENT_SCOPE)
endfunction()
vn_liste_paquets(POLICES_EXECUTION vn_paquets_polices)
vn_liste_paquets(DONNEES_EXECUTION vn_paquets_donnees)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevane-adminserveur)
set(CPACK_PACKAGE_VENDOR Varneth)
set(CPACK_PACKAGE_CONTACT Varneth)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Console d'administration des serveurs BREVANE")
set(CPACK_PACKAGE_DESCRIPTION
    "Console graphique d'administration des serveurs BREVANE, avec le serveur de démonstration et les services de démonstration de l'assistance et de la mise à jour.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${vn_paquets_polices}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${vn_paquets_donnees}")
include(CPack)
