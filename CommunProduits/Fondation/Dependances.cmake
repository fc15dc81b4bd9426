# The collation of sorted lists and sets of text.
pkg_check_modules(ICU_I18N REQUIRED IMPORTED_TARGET icu-i18n)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::ICU_I18N)
