# The version of the program comes from the build; the program entry may set another one.
target_compile_definitions(${VN_CIBLE} PRIVATE VN_VERSION_PROGRAMME="${PROJECT_VERSION}")
