pkg_check_modules(VN_LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBCRYPTO)
# TLS contexts over memory BIOs.
pkg_check_modules(VN_LIBSSL REQUIRED IMPORTED_TARGET libssl)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBSSL)
