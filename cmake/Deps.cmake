# Third-party libraries, all from Debian's archive (scripts/install-deps).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network WebEngineWidgets WebChannel
             Charts SerialPort PrintSupport)
find_package(PkgConfig REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CURL REQUIRED)

# Only SQLCipher: a plain libsqlite3 ahead of it would silently ignore the key.
pkg_check_modules(SQLCIPHER REQUIRED IMPORTED_TARGET sqlcipher)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET freexl)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(HTTPLIB IMPORTED_TARGET cpp-httplib)

find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_library(FREEIMAGE_LIBRARY freeimage REQUIRED)
add_library(corv_freeimage INTERFACE)
target_include_directories(corv_freeimage INTERFACE ${FREEIMAGE_INCLUDE_DIR})
target_link_libraries(corv_freeimage INTERFACE ${FREEIMAGE_LIBRARY})

# SQLCipher's headers live in include/sqlcipher; code includes <sqlite3.h> through this target.
add_library(corv_sqlcipher INTERFACE)
target_link_libraries(corv_sqlcipher INTERFACE PkgConfig::SQLCIPHER)
target_compile_definitions(corv_sqlcipher INTERFACE SQLITE_HAS_CODEC)

find_package(GTest)
find_package(benchmark QUIET)

# One static library per folder: sources are every .cpp below it.
# Subfolders named after the name are left out (they are libraries of their own).
function(corv_folder_library name)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  foreach(_sub ${ARGN})
    list(FILTER _src EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${_sub}/")
  endforeach()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# A subsystem's folder: two static libraries, its logic `<folder>` (every file whose name
# does not begin with "frm") and its windows `<folder>_ventanas` (the frm* files), which
# links the logic. Each links only what lies below it (docs/ARCHITECTURE.md, "Layers"):
#   corv_subsystem(<folder> LOGICA <logic libraries below> VENTANAS <libraries below>)
# A part without sources is an interface library, so that callers link both alike.
function(corv_subsystem folder)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "" "" "LOGICA;VENTANAS")
  file(GLOB_RECURSE _todo CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(_ventanas ${_todo})
  list(FILTER _ventanas INCLUDE REGEX "/frm[^/]*$")
  set(_logica ${_todo})
  list(FILTER _logica EXCLUDE REGEX "/frm[^/]*$")
  foreach(_parte logica ventanas)
    if(_parte STREQUAL "logica")
      set(_lib ${folder})
      set(_deps comun ${_arg_LOGICA})
    else()
      set(_lib ${folder}_ventanas)
      set(_deps ${folder} ${_arg_VENTANAS})
    endif()
    set(_fuentes ${_${_parte}})
    list(FILTER _fuentes INCLUDE REGEX "\\.cpp$")
    if(_fuentes)
      add_library(${_lib} STATIC ${_${_parte}})
      target_include_directories(${_lib} PUBLIC ${PROJECT_SOURCE_DIR})
      target_link_libraries(${_lib} PUBLIC ${_deps})
    else()
      add_library(${_lib} INTERFACE ${_${_parte}})
      target_include_directories(${_lib} INTERFACE ${PROJECT_SOURCE_DIR})
      target_link_libraries(${_lib} INTERFACE ${_deps})
    endif()
  endforeach()
endfunction()
