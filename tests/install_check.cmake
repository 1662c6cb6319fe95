# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that the program, its
# desktop entry and the icon the entry names are in place.
# Usage: cmake -DBUILD=<build dir> -DPREFIX=<scratch dir> -P install_check.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(entry ${PREFIX}/share/applications/net.ferrypuzzle.FerryPuzzle.desktop)
foreach(f ${PREFIX}/bin/ferrypuzzle ${entry})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

file(STRINGS ${entry} icon REGEX "^Icon=")
file(STRINGS ${entry} exec REGEX "^Exec=")
string(REPLACE "Icon=" "" icon "${icon}")
if(NOT exec STREQUAL "Exec=ferrypuzzle")
  message(FATAL_ERROR "the desktop entry runs '${exec}'")
endif()
foreach(size 16x16 32x32)
  set(png ${PREFIX}/share/icons/hicolor/${size}/apps/${icon}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "no ${size} icon named '${icon}' as the desktop entry says")
  endif()
endforeach()
