# libcurl's headers only: the library is opened at the first call (ChargementCurl.cpp), so that
# the loader does not map it and its own dependencies at every start. The target keeps libcurl's
# name in the list of what a program uses (cmake/Outils.cmake, vn_ecrire_bibliotheques_liees).
pkg_check_modules(VN_LIBCURL REQUIRED libcurl)
if(NOT TARGET curl)
  add_library(curl INTERFACE IMPORTED)
  set_target_properties(curl PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${VN_LIBCURL_INCLUDE_DIRS}")
endif()
target_link_libraries(${VN_CIBLE} PUBLIC curl)
