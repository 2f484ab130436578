# Box2D: built here from Debian's source package when tools/box2d/fetch-source.sh
# has unpacked it (QUANDREL_BOX2D_SOURCE), else the system's libbox2d. Built here
# it is a static library with its profiling timers off (box2d/QuietTimer.cpp
# stands in for Box2D's clock) and Box2D's own settings: the same solver, so a
# seed runs the same race with either library.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(_quandrel_box2d_default "$ENV{XDG_CACHE_HOME}/quandrel/box2d-source/box2d-2.4.1")
else()
  set(_quandrel_box2d_default "$ENV{HOME}/.cache/quandrel/box2d-source/box2d-2.4.1")
endif()
set(QUANDREL_BOX2D_SOURCE "${_quandrel_box2d_default}" CACHE PATH
  "Box2D 2.4 source tree to build (tools/box2d/fetch-source.sh); the system's libbox2d without it")

if(EXISTS "${QUANDREL_BOX2D_SOURCE}/src/dynamics/b2_world.cpp")
  file(GLOB_RECURSE _quandrel_box2d_sources "${QUANDREL_BOX2D_SOURCE}/src/*.cpp")
  list(FILTER _quandrel_box2d_sources EXCLUDE REGEX "/common/b2_timer\\.cpp$")
  add_library(quandrel_box2d STATIC ${_quandrel_box2d_sources}
    "${CMAKE_CURRENT_LIST_DIR}/box2d/QuietTimer.cpp")
  target_include_directories(quandrel_box2d SYSTEM PUBLIC "${QUANDREL_BOX2D_SOURCE}/include")
  target_include_directories(quandrel_box2d PRIVATE "${QUANDREL_BOX2D_SOURCE}/src")
  # Box2D's own code stays uninstrumented, as the system's library is: it
  # reads a joint's type after running its destructor (b2Joint::Destroy),
  # which UBSan reports.
  if(QUANDREL_SANITIZE)
    target_compile_options(quandrel_box2d PRIVATE -fno-sanitize=all)
  endif()
  add_library(box2d::box2d ALIAS quandrel_box2d)
  message(STATUS "Box2D: built from ${QUANDREL_BOX2D_SOURCE}, profiling timers off")
else()
  find_package(box2d 2.4 REQUIRED)
  message(STATUS "Box2D: the system's library (tools/box2d/fetch-source.sh builds it here instead)")
endif()
