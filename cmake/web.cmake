# The engine's web layer, and the server's leaderboards and version page.
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
pkg_check_modules(WEB REQUIRED IMPORTED_TARGET libcurl re2 uuid)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

target_link_libraries(engine PRIVATE PkgConfig::WEB)

add_library(boards STATIC)
add_folders(boards src/server/boards)
target_link_libraries(boards PUBLIC engine PkgConfig::HTTPLIB OpenSSL::SSL)
