# The browser build (scripts/web, emcmake): the libraries come from the sysroot scripts/web
# builds, by path (emscripten has no pkg-config files for them, and -lSDL2_mixer would pull in
# emscripten's own port of it with its network layer). No libcurl: HTTP goes through
# emscripten_fetch. No threads: see platform/web/README.md.

set(MODIQUE_WEB_SYSROOT "" CACHE PATH "Libraries built for the browser (scripts/web)")
set(MODIQUE_WEB_CONTENT "" CACHE PATH "Built content folder packaged into modique.data")
set(W ${MODIQUE_WEB_SYSROOT})
if(NOT EXISTS ${W}/lib/libSDL2.a)
  message(FATAL_ERROR "MODIQUE_WEB_SYSROOT (${W}) holds no libSDL2.a: build with scripts/web")
endif()

function(modique_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${W}/include")
  foreach(lib ${ARGN})
    set_property(TARGET ${name} APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${W}/lib/${lib})
  endforeach()
endfunction()
modique_web_library(PkgConfig::SDL2 libSDL2_mixer.a libSDL2_image.a libSDL2_ttf.a
                    libfreetype.a libSDL2.a)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES
             ${W}/include/SDL2)
modique_web_library(SQLite::SQLite3 libsqlite3.a)
modique_web_library(PNG::PNG libpng16.a libz.a)
modique_web_library(nlohmann_json::nlohmann_json)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# emscripten's libc++ keeps the coroutine types in std::experimental.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/platform/web/shim)
add_compile_options(-fwasm-exceptions)
# clang's own warnings on code the desktop compiler takes as it is (typeid(*component), fields
# only the desktop's threads use, EM_ASM's $0).
list(APPEND MODIQUE_WARNINGS -Wno-potentially-evaluated-expression -Wno-unused-private-field
     -Wno-unused-const-variable -Wno-dollar-in-identifier-extension)
add_link_options(-fwasm-exceptions)

# The program: the loading page, the game, its content, the service worker and manifest.
function(modique_web_program target)
  set(page ${CMAKE_SOURCE_DIR}/platform/web/page)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
    -sFETCH=1 -lidbfs.js -sFORCE_FILESYSTEM=1 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    -sEXPORTED_RUNTIME_METHODS=[FS,addRunDependency,removeRunDependency,ccall,HEAPF64]
    -sEXPORTED_FUNCTIONS=[_main,_modique_web_back,_modique_web_locate,_modique_web_read_int,_malloc,_free]
    -sMINIFY_HTML=0 -sENVIRONMENT=web
    --shell-file ${page}/shell.html --js-library ${CMAKE_SOURCE_DIR}/platform/web/library.js
    --preload-file ${MODIQUE_WEB_CONTENT_STAGE}@/content)
  set_target_properties(${target} PROPERTIES SUFFIX ".html" LINK_DEPENDS
    "${page}/shell.html;${CMAKE_SOURCE_DIR}/platform/web/library.js")
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/modique.html ${CMAKE_BINARY_DIR}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${page}/manifest.webmanifest ${page}/sw.js ${page}/page.js
            ${CMAKE_BINARY_DIR}/
    COMMAND ${RSVG_CONVERT} -w 192 -h 192 ${page}/icon.svg -o ${CMAKE_BINARY_DIR}/icon-192.png
    COMMAND ${RSVG_CONVERT} -w 512 -h 512 ${page}/icon.svg -o ${CMAKE_BINARY_DIR}/icon-512.png
    # The service worker's cache is named by what it serves, so a new build replaces the old.
    COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/web_version.cmake
    VERBATIM)
endfunction()

# Only what the game reads goes into modique.data: no SVG sources, stamps or build files.
set(MODIQUE_WEB_CONTENT_STAGE ${CMAKE_BINARY_DIR}/content-stage)
file(REMOVE_RECURSE ${MODIQUE_WEB_CONTENT_STAGE})
foreach(part screens prefabs clips catalogue config fonts pictures sounds)
  if(NOT IS_DIRECTORY ${MODIQUE_WEB_CONTENT}/${part})
    message(FATAL_ERROR "MODIQUE_WEB_CONTENT (${MODIQUE_WEB_CONTENT}) has no ${part}/")
  endif()
  file(COPY ${MODIQUE_WEB_CONTENT}/${part} DESTINATION ${MODIQUE_WEB_CONTENT_STAGE}
       PATTERN "*.stamp" EXCLUDE PATTERN "*.svg" EXCLUDE)
endforeach()
