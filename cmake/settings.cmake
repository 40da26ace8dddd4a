# settings.json is compiled in, so that another settings file need name only what it changes.
file(READ ${PROJECT_SOURCE_DIR}/settings.json SHIPPED_SETTINGS)
file(CONFIGURE OUTPUT generated/shipped_settings.inc CONTENT "R\"json(@SHIPPED_SETTINGS@)json\"" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS settings.json)
set_source_files_properties(src/game/common/settings.cpp
                            PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)

# The server serves, unless told otherwise, the application identifiers that the game ships with.
string(JSON SHIPPED_APP_COUNT LENGTH "${SHIPPED_SETTINGS}" appIDs)
math(EXPR SHIPPED_APP_LAST "${SHIPPED_APP_COUNT} - 1")
set(SHIPPED_APPLICATIONS "")
foreach(i RANGE ${SHIPPED_APP_LAST})
  string(JSON id GET "${SHIPPED_SETTINGS}" appIDs ${i} appId)
  string(APPEND SHIPPED_APPLICATIONS "\"${id}\",\n")
endforeach()
file(CONFIGURE OUTPUT generated/shipped_applications.inc CONTENT "@SHIPPED_APPLICATIONS@" @ONLY)
