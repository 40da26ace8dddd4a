# settings.json is compiled in, so that another settings file need name only what it changes.
file(READ ${PROJECT_SOURCE_DIR}/settings.json SHIPPED_SETTINGS)
file(CONFIGURE OUTPUT generated/shipped_settings.inc CONTENT "R\"json(@SHIPPED_SETTINGS@)json\"" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS settings.json)
set_source_files_properties(src/game/common/settings.cpp
                            PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)
