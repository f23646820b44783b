# Developer builds for hardening (scripts/hardening.sh drives both):
#   -DQV_SANITIZE=ON  every library, the program and the tests with AddressSanitizer and
#                     UndefinedBehaviorSanitizer (clang or gcc); any report stops the test.
#   -DQV_FUZZ=ON      the same sanitizers plus libFuzzer's coverage (clang only), and one
#                     fuzz program per reader (fuzz/CMakeLists.txt).
# The product build uses neither.
option(QV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QV_FUZZ "Build the readers' libFuzzer targets (clang)" OFF)

if(QV_SANITIZE OR QV_FUZZ)
  set(qv_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(QV_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      message(FATAL_ERROR "QV_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
    endif()
    list(APPEND qv_sanitizers -fsanitize=fuzzer-no-link)
  endif()
  add_compile_options(${qv_sanitizers})
  add_link_options(-fsanitize=address,undefined)
endif()
