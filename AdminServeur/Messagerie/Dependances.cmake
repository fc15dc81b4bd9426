# libqrencode (Debian's libqrencode-dev): the QR code of the sign-in address.
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::QRENCODE)
