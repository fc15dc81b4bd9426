# TLS contexts over memory BIOs.
pkg_check_modules(VN_LIBSSL REQUIRED IMPORTED_TARGET libssl)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBSSL)
# XML signatures of SAML and WS-Federation metadata.
pkg_check_modules(VN_XMLSEC REQUIRED IMPORTED_TARGET xmlsec1-openssl)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_XMLSEC)
# The HTTP client: libcurl, opened at its first call by the platform layer (Plateforme/Reseau).
# Proxy auto-configuration scripts, run with the PAC functions only.
find_library(VN_PACPARSER pacparser REQUIRED)
find_path(VN_PACPARSER_INCLUDE pacparser.h REQUIRED)
target_include_directories(${VN_CIBLE} PUBLIC ${VN_PACPARSER_INCLUDE})
target_link_libraries(${VN_CIBLE} PUBLIC ${VN_PACPARSER})
# The public suffixes, where the discovery of the "wpad" name stops.
pkg_check_modules(VN_LIBPSL REQUIRED IMPORTED_TARGET libpsl)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBPSL)
