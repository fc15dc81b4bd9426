# The spell checker of the process: Hunspell over the system's dictionaries, ICU for words and
# language names.
pkg_check_modules(VN_HUNSPELL REQUIRED IMPORTED_TARGET hunspell)
pkg_check_modules(VN_ICU_UC REQUIRED IMPORTED_TARGET icu-uc)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_HUNSPELL PkgConfig::VN_ICU_UC)
