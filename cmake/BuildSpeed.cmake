# Build speed: a compiler cache and precompiled headers.
#
# ccache, where it is installed: a fresh clone (CI's) compiles only what no
# earlier run compiled. ./test.sh keeps its cache outside the tree, beside the
# browser libraries' (CCACHE_DIR); a plain build uses ccache's own default.
option(QUANDREL_CCACHE "Compile through ccache when it is installed" ON)
if(QUANDREL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(QUANDREL_CCACHE_PROGRAM ccache)
  if(QUANDREL_CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${QUANDREL_CCACHE_PROGRAM}")
  endif()
endif()

# Precompiled headers for the suite's builds (the ci and asan presets): the
# standard library and JSON headers most files include are parsed once per
# library instead of once per file, a third off the Release build on two cores.
# Off by default so that a plain build still shows a file that forgets an include.
# Only the libraries: over GoogleTest and these headers, GCC 12 reports a false
# -Warray-bounds in std::string in some test fixtures, and the test binaries
# gained only a tenth of their build time.
option(QUANDREL_PCH "Precompile the common library headers" OFF)
set(QUANDREL_PCH_HEADERS <algorithm> <cmath> <cstdint> <filesystem> <functional> <map>
  <memory> <optional> <string> <string_view> <vector> <nlohmann/json.hpp>)

function(quandrel_precompile target)
  if(QUANDREL_PCH AND NOT EMSCRIPTEN)
    target_precompile_headers(${target} PRIVATE ${QUANDREL_PCH_HEADERS})
  endif()
endfunction()
