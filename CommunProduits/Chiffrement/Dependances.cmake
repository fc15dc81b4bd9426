# Ciphers, digests and random numbers.
pkg_check_modules(VN_LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBCRYPTO)
