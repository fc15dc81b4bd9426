# The spooler's client library. Debian ships no pkg-config file for it: CMake's own module finds it.
find_package(Cups REQUIRED)
target_link_libraries(${VN_CIBLE} PUBLIC Cups::Cups)
