# The programs find their assets beside themselves, and know which files to expect there.
file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

file(GLOB_RECURSE ASSET_LIST CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets assets/*)
list(TRANSFORM ASSET_LIST REPLACE "(.+)" "\"\\1\",")
list(JOIN ASSET_LIST "\n" ASSET_LIST)
file(CONFIGURE OUTPUT generated/asset_list.inc CONTENT "@ASSET_LIST@\n" @ONLY)

set_source_files_properties(src/app/assets.cpp
                            PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)
set_source_files_properties(src/engine/render/fonts.cpp PROPERTIES COMPILE_DEFINITIONS
                            "TEXT_FONT=\"${TEXT_FONT}\";SYMBOL_FONT=\"${SYMBOL_FONT}\"")
