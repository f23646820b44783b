# qv_layer(NAME DIRS dir... DEPS target... [PCH_FROM layer] [EXCLUDE regex...])
# A static library made of every .cpp/.h below the given folders (but those whose path
# matches an EXCLUDE pattern: they are built elsewhere). Its precompiled
# header is core/pch.h, built once and shared (PCH_FROM) by the layers whose compile
# flags are the same.
function(qv_layer name)
  cmake_parse_arguments(L "" "PCH_FROM" "DIRS;DEPS;EXCLUDE" ${ARGN})
  set(files)
  foreach(d IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.h)
    list(APPEND files ${found})
  endforeach()
  foreach(pattern IN LISTS L_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${pattern}")
  endforeach()
  if(NOT files)
    file(WRITE ${CMAKE_BINARY_DIR}/empty_${name}.cpp "// no sources yet\n")
    set(files ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
  endif()
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  if(L_PCH_FROM)
    target_precompile_headers(${name} REUSE_FROM ${L_PCH_FROM})
  else()
    target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/core/pch.h)
  endif()
endfunction()

# Pictures, sounds and text tables carried inside the program: those under resources/
# (":/pictures/...", ":/texts/..."), and those an activity family keeps in its own
# folder: its tile pictures in <family>/tiles/ (":/pictures/tiles/<code>.svg", where
# the front pages look for them) and its own pictures and sounds in <family>/pictures/
# and <family>/sounds/ (":/<family path>/pictures/...").
function(qv_resources target)
  file(GLOB_RECURSE res CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
       ${CMAKE_SOURCE_DIR}/resources/*.svg ${CMAKE_SOURCE_DIR}/resources/*.png
       ${CMAKE_SOURCE_DIR}/resources/*.wav ${CMAKE_SOURCE_DIR}/resources/*.tbl
       ${CMAKE_SOURCE_DIR}/resources/*.ico ${CMAKE_SOURCE_DIR}/resources/*.txt)
  list(FILTER res EXCLUDE REGEX "(^|/)README")
  if(res)
    qt_add_resources(${target} qv_resources PREFIX / BASE resources FILES ${res})
  endif()

  set(family_res)
  foreach(d IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${d}/*.svg ${CMAKE_SOURCE_DIR}/${d}/*.png ${CMAKE_SOURCE_DIR}/${d}/*.wav)
    foreach(f IN LISTS found)
      if(f MATCHES "/tiles/([^/]+)$")
        set_source_files_properties(${CMAKE_SOURCE_DIR}/${f} PROPERTIES QT_RESOURCE_ALIAS "pictures/tiles/${CMAKE_MATCH_1}")
      endif()
      list(APPEND family_res ${f})
    endforeach()
  endforeach()
  if(family_res)
    qt_add_resources(${target} qv_family_resources PREFIX / BASE ${CMAKE_SOURCE_DIR} FILES ${family_res})
  endif()
endfunction()

# qv_module(NAME FILE_NAME SOURCES file... DEPS target...)
# A shared library (lib<FILE_NAME>.so) placed beside the program, which opens it the
# first time it needs it instead of at start; test programs may link it directly.
function(qv_module name file)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${file}
                                           LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()
