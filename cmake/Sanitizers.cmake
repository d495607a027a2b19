# The sanitizer build: AddressSanitizer and UndefinedBehaviorSanitizer on every target.
add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# SDL loads the GL driver when a window opens and unloads it when the last one closes. The leak checker runs
# at exit and cannot look inside a library that is gone, so all the memory the driver still held reads as
# leaked. Linking the driver's libraries into every program keeps them loaded to the end, where that memory
# is reachable again. Where one is not found, its leak reports show up instead of the build failing.
find_library(GEARYARD_EGL_VENDOR NAMES libEGL_mesa.so.0)
find_library(GEARYARD_GLX_VENDOR NAMES libGLX_mesa.so.0)
find_file(GEARYARD_GL_DRIVER NAMES swrast_dri.so PATH_SUFFIXES dri
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} /usr/lib64 /usr/lib NO_DEFAULT_PATH)
set(resident "")
foreach(library GEARYARD_EGL_VENDOR GEARYARD_GLX_VENDOR GEARYARD_GL_DRIVER)
  if(${library})
    list(APPEND resident ${${library}})
  else()
    message(STATUS "${library} not found: leak reports from the GL driver are to be expected")
  endif()
endforeach()
if(GEARYARD_GL_DRIVER)
  # The driver is recorded under its internal name, which no file in the library path has; a link of that
  # name in the build tree lets programs find it at start. The driver's own later load is the same file.
  execute_process(COMMAND readelf -d ${GEARYARD_GL_DRIVER} OUTPUT_VARIABLE dynamic ERROR_QUIET)
  if(dynamic MATCHES "Library soname: \\[([^]]+)\\]")
    set(driver_dir ${CMAKE_BINARY_DIR}/gl-driver)
    file(MAKE_DIRECTORY ${driver_dir})
    file(CREATE_LINK ${GEARYARD_GL_DRIVER} ${driver_dir}/${CMAKE_MATCH_1} SYMBOLIC)
    add_link_options("LINKER:-rpath,${driver_dir}")
  endif()
endif()
if(resident)
  add_link_options("LINKER:--push-state,--no-as-needed" ${resident} "LINKER:--pop-state")
endif()
