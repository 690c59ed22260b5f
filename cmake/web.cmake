# The program for a web page (make web): emscripten builds the layers from platform/ up with
# the browser back end in place of the terminal one, and site/ gets the page, xterm.js, the
# program's JavaScript and its WebAssembly as a script (ixen_wasm.js, the bytes in base64),
# so that the page also opens from the file system, where a browser fetches no file. The
# page hands the bytes to the program itself, which then compiles them at once.
set(IXEN_XTERM_DIR "" CACHE PATH "The @xterm/xterm package's folder (browser/node_modules)")

add_subdirectory(browser)

# Debian's emscripten runs its JavaScript optimizer, when it links, with node, which finds
# acorn among Debian's node modules only when told where they are.
set(IXEN_NODE_PATH /usr/share/nodejs CACHE PATH "Where node finds acorn for emscripten")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${IXEN_NODE_PATH})

add_executable(ixen web_main.cpp)
target_link_libraries(ixen PRIVATE ixen_app ixen_browser)
# Asyncify lets the run loop and the line input wait as they do on a terminal: the program's
# stack is put aside while the browser runs, and taken up again when input comes.
target_link_options(ixen PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sMODULARIZE
  -sEXPORT_NAME=createIxen -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH
  -sFILESYSTEM=0 -sEXIT_RUNTIME=0)
set_target_properties(ixen PROPERTIES OUTPUT_NAME ixen SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(site ${PROJECT_BINARY_DIR}/site)
set(page ${PROJECT_SOURCE_DIR}/browser/page)
add_custom_command(
  OUTPUT ${site}/index.html
  DEPENDS ixen ${page}/index.html ${page}/ixen_page.js ${page}/ixen_page.css
          ${PROJECT_SOURCE_DIR}/cmake/wasm_script.sh ${IXEN_XTERM_DIR}/lib/xterm.js
          ${IXEN_XTERM_DIR}/css/xterm.css
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
  COMMAND ${CMAKE_COMMAND} -E copy ${page}/ixen_page.js ${page}/ixen_page.css
          ${IXEN_XTERM_DIR}/lib/xterm.js ${IXEN_XTERM_DIR}/css/xterm.css
          $<TARGET_FILE:ixen> ${site}
  COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/wasm_script.sh ${PROJECT_BINARY_DIR}/ixen.wasm
          ${site}/ixen_wasm.js
  COMMAND ${CMAKE_COMMAND} -E copy ${page}/index.html ${site}/index.html)
add_custom_target(site ALL DEPENDS ${site}/index.html)
