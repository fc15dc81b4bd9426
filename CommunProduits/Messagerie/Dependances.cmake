# The IDNA form of accented mail domains, for servers without SMTPUTF8.
pkg_check_modules(VN_LIBIDN2 REQUIRED IMPORTED_TARGET libidn2)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBIDN2)
