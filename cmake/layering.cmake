# mes_check_layering(name folder [NO_SCREEN] ALLOW prefix...): every
# build checks each include of folder's sources against the allowed folders (prefix ending in
# "/") and headers; NO_SCREEN also refuses Qt's Widgets, Gui, PrintSupport and Charts headers.
# The build fails on any other include (the folders' targets still compile, so their errors
# show beside the violation).
set(MES_SCREEN_HEADER_DIRS "")
foreach(module Widgets Gui PrintSupport Charts)
  get_target_property(dirs Qt6::${module} INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir IN LISTS dirs)
    if(dir MATCHES "/Qt${module}$")
      list(APPEND MES_SCREEN_HEADER_DIRS "${dir}")
    endif()
  endforeach()
endforeach()

function(mes_check_layering name folder)
  cmake_parse_arguments(L "NO_SCREEN" "" "ALLOW" ${ARGN})
  set(no_screen OFF)
  if(L_NO_SCREEN)
    set(no_screen ON)
  endif()
  add_custom_target(layering_${name} ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DFOLDER=${folder}
            "-DALLOWED=${L_ALLOW}" -DNO_SCREEN=${no_screen}
            "-DSCREEN_HEADER_DIRS=${MES_SCREEN_HEADER_DIRS}"
            -P ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
endfunction()
