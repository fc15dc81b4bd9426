pkg_check_modules(FENETRES_SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(FENETRES_CAIRO REQUIRED IMPORTED_TARGET cairo)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::FENETRES_SDL2 PkgConfig::FENETRES_CAIRO)
# The pointer position is an atomic pair of coordinates: with clang its loads and stores go through
# libatomic.
target_link_libraries(${VN_CIBLE} PUBLIC atomic)
