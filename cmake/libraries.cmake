find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(ENET REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)

find_file(TEXT_FONT Lato-Black.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/lato lato TTF REQUIRED)
find_file(SYMBOL_FONT NAMES Symbola_hint.ttf Symbola.ttf PATHS /usr/share/fonts
          PATH_SUFFIXES truetype/ancient-scripts gdouros-symbola TTF REQUIRED)
