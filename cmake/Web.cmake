# The browser build (emscripten): the libraries built by tools/web/build-deps.sh, and
# the game linked twice from the same objects: as a page (page/quandrel.html with
# its .js, .wasm and the preloaded content in .data) and as a node program that
# runs the command-line modes on the real file system (quandrel.js).
set(QUANDREL_WEB_DEPS "" CACHE PATH "The tree tools/web/build-deps.sh printed")
if(NOT EXISTS "${QUANDREL_WEB_DEPS}/COMPLETE")
  message(FATAL_ERROR "QUANDREL_WEB_DEPS ('${QUANDREL_WEB_DEPS}') is not a finished tree of "
    "tools/web/build-deps.sh; build through tools/web/build.sh")
endif()
set(QUANDREL_WEB_PREFIX "${QUANDREL_WEB_DEPS}/prefix")
# A new tree (new sources, a new script) replaces the packages found in the old one.
if(QUANDREL_WEB_DEPS_FOUND AND NOT QUANDREL_WEB_DEPS STREQUAL QUANDREL_WEB_DEPS_FOUND)
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(var IN LISTS cached)
    string(FIND "${${var}}" "${QUANDREL_WEB_DEPS_FOUND}" at)
    if(NOT at EQUAL -1)
      unset(${var} CACHE)
    endif()
  endforeach()
endif()
set(QUANDREL_WEB_DEPS_FOUND "${QUANDREL_WEB_DEPS}" CACHE INTERNAL "")
# First: emscripten's own tree has an SDL2 package that stands for its download port.
list(PREPEND CMAKE_PREFIX_PATH "${QUANDREL_WEB_PREFIX}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${QUANDREL_WEB_PREFIX}")

find_package(box2d 2.4 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SDL2 REQUIRED)
# SDL2_image reads PNG with its bundled stb_image and writes it with its bundled
# miniz, yet its package still asks for libpng: an empty stand-in answers.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_mixer REQUIRED)

# The add-on libraries are static only; the game names them as the system's.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# Emscripten puts its own SDL 1 headers on the system path: ours go before them.
foreach(lib SDL2::SDL2-static SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
    SDL2_mixer::SDL2_mixer-static)
  set_target_properties(${lib} PROPERTIES IMPORTED_NO_SYSTEM ON)
endforeach()

# FriBidi has no CMake package: its static library by path (as pkg-config would).
add_library(quandrel_fribidi STATIC IMPORTED)
set_target_properties(quandrel_fribidi PROPERTIES
  IMPORTED_LOCATION "${QUANDREL_WEB_PREFIX}/lib/libfribidi.a"
  INTERFACE_INCLUDE_DIRECTORIES "${QUANDREL_WEB_PREFIX}/include/fribidi"
  INTERFACE_COMPILE_DEFINITIONS FRIBIDI_LIB_STATIC)
add_library(PkgConfig::FRIBIDI ALIAS quandrel_fribidi)

# libc++ 13 has the coroutine library only as <experimental/coroutine>
# (see engine/core/Coroutine.h); clang warns that this form is going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The fonts cut to the characters the game writes, for the page.
set(QUANDREL_WEB_STAGED_DIR "${CMAKE_BINARY_DIR}/web-staged")
# The music for the page, encoded again at a phone's bit rate.
set(QUANDREL_WEB_MUSIC_DIR "${CMAKE_BINARY_DIR}/web-music")

function(quandrel_web_targets)
  set(link_options
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sTOTAL_STACK=1MB
    -sDISABLE_EXCEPTION_CATCHING=1
    # The browser side of the web backends.
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/library.js")

  # The page is relinked when its content changes: the packaged files (found when
  # CMake runs) and the cut fonts (the stamp changes with them).
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${QUANDREL_ASSETS_DIR}/*")
  file(GLOB packaged_music CONFIGURE_DEPENDS "${QUANDREL_ASSETS_DIR}/audio/music/*.ogg")
  set(music_files "")
  foreach(track ${packaged_music})
    get_filename_component(name "${track}" NAME)
    list(APPEND music_files "${QUANDREL_WEB_MUSIC_DIR}/${name}")
  endforeach()
  set(fonts_stamp "${CMAKE_BINARY_DIR}/web-fonts.stamp")

  # The page's own files beside the runtime (tools/web/version-page.js).
  file(GLOB web_page_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/web/sw.js"
    "${CMAKE_SOURCE_DIR}/src/platform/web/manifest.webmanifest"
    "${CMAKE_SOURCE_DIR}/src/platform/web/texts.csv"
    "${CMAKE_SOURCE_DIR}/src/platform/web/icons/*.png"
    "${CMAKE_SOURCE_DIR}/tools/web/version-page.js")

  # The page.
  add_executable(quandrel_web src/main_web.cpp src/cli/Args.cpp)
  target_link_libraries(quandrel_web PRIVATE quandrel_frontend)
  quandrel_warnings(quandrel_web)
  set(shell "${CMAKE_SOURCE_DIR}/src/platform/web/shell.html")
  target_link_options(quandrel_web PRIVATE ${link_options}
    # A phone downloads it: the optimiser's last pass over the whole program aims at size.
    -Os
    -lidbfs.js
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    # What the page's script and its tests call.
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
    -sMINIFY_HTML=0  # this emscripten's HTML minifier crashes
    "SHELL:--shell-file ${shell}"
    # The packaged music is replaced by the page's own (stage_web_music).
    "SHELL:--exclude-file ${QUANDREL_ASSETS_DIR}/audio/music/*"
    "SHELL:--preload-file ${QUANDREL_ASSETS_DIR}@/assets"
    "SHELL:--preload-file ${QUANDREL_WEB_MUSIC_DIR}@/assets/audio/music"
    "SHELL:--preload-file ${QUANDREL_WEB_STAGED_DIR}@/staged")
  set_target_properties(quandrel_web PROPERTIES
    OUTPUT_NAME quandrel SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/page"
    LINK_DEPENDS "${shell};${CMAKE_SOURCE_DIR}/src/platform/web/library.js;${web_page_files};${fonts_stamp};${music_files};${asset_files}")
  # Beside each file a gzip copy, which the page's server sends to browsers that
  # take it; the libraries' copyright files beside the page.
  # First the files are versioned for long caching (and the service worker,
  # the manifest and the icons written beside them).
  add_custom_command(TARGET quandrel_web POST_BUILD
    COMMAND node "${CMAKE_SOURCE_DIR}/tools/web/version-page.js" "${CMAKE_BINARY_DIR}/page"
      "${CMAKE_SOURCE_DIR}/src/platform/web" "${QUANDREL_ASSETS_DIR}/translations/messages.csv"
    COMMAND gzip -kfn6 quandrel.html quandrel.js quandrel.wasm quandrel.data sw.js
      manifest.webmanifest
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${QUANDREL_WEB_PREFIX}/share/licenses" licenses
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/page"
    COMMENT "Compressing the page for transfer")
  add_custom_target(stage_web_fonts
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/fonts/subset.py"
      --fonts "${QUANDREL_STAGED_ASSETS_DIR}/fonts"
      --texts "${QUANDREL_ASSETS_DIR}/translations/messages.csv"
      --out "${QUANDREL_WEB_STAGED_DIR}/fonts"
      --stamp "${fonts_stamp}"
    BYPRODUCTS "${fonts_stamp}"
    COMMENT "Cutting the fonts to the characters the game writes")
  add_dependencies(stage_web_fonts stage_fonts)
  add_dependencies(quandrel_web stage_web_fonts)

  # Music at 64 kb/s instead of the packaged ~110: 2 MB less for a phone to
  # download, and below what its speaker tells apart.
  add_custom_command(OUTPUT ${music_files}
    COMMAND sh "${CMAKE_SOURCE_DIR}/tools/web/stage-music.sh" "${QUANDREL_ASSETS_DIR}/audio/music"
      "${QUANDREL_WEB_MUSIC_DIR}"
    DEPENDS ${packaged_music} "${CMAKE_SOURCE_DIR}/tools/web/stage-music.sh"
    COMMENT "Encoding the music for the page")
  add_custom_target(stage_web_music DEPENDS ${music_files})
  add_dependencies(quandrel_web stage_web_music)

  # The command-line modes (the `quandrel` target) under node, on the real file system.
  target_link_options(quandrel PRIVATE ${link_options} -sENVIRONMENT=node -sNODERAWFS=1
    -sEXIT_RUNTIME=1)
  set_target_properties(quandrel PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/web/library.js")
endfunction()
