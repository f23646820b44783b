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
  qv_unity(${name})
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

# qv_unity(TARGET)
# Compiles a target's .cpp files in batches rather than one by one: the files of one
# folder go together, at most QV_UNITY_BATCH to a batch, and at most one window file
# (frm*.cpp or a file with a designer table: each keeps its table's names in its own
# anonymous namespace) to a batch. Each compile then reads the precompiled header and instantiates the shared
# templates once per batch instead of once per file, which is most of a clean build's
# cost. Names a file keeps to itself (anonymous namespace, static) must therefore
# differ from those of the other files of its folder that are not windows; a clash is
# a plain compile error. -DQV_UNITY=OFF compiles every file on its own.
option(QV_UNITY "Compile the .cpp files of a folder together in batches" ON)
set(QV_UNITY_BATCH 8 CACHE STRING "Most .cpp files compiled together in one batch")
function(qv_unity target)
  if(NOT QV_UNITY)
    return()
  endif()
  get_target_property(srcs ${target} SOURCES)
  list(FILTER srcs INCLUDE REGEX "\\.cpp$")
  list(SORT srcs)
  # Per folder: its window files first, one to a batch, then the rest in turn, so every
  # batch of the folder stays within the batch size.
  set(folders)
  foreach(src IN LISTS srcs)
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${rel}" key)
    list(APPEND folders ${key})
    get_filename_component(name ${src} NAME)
    file(STRINGS ${src} design REGEX "^using F = |kDesign\\[\\]" LIMIT_COUNT 1)
    if(name MATCHES "^frm" OR design)
      list(APPEND windows_${key} ${src})
    else()
      list(APPEND others_${key} ${src})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key IN LISTS folders)
    list(LENGTH windows_${key} nwin)
    list(LENGTH others_${key} noth)
    math(EXPR total "${nwin} + ${noth}")
    math(EXPR batches "(${total} + ${QV_UNITY_BATCH} - 1) / ${QV_UNITY_BATCH}")
    if(batches LESS nwin)
      set(batches ${nwin})
    endif()
    set(i 0)
    foreach(src IN LISTS windows_${key} others_${key})
      math(EXPR group "${i} % ${batches}")
      set_property(SOURCE ${src} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${key}_${group}")
      math(EXPR i "${i} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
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
