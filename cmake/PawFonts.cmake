# The game's fonts come from Debian's font packages (scripts/install-deps.sh installs them): the
# build copies each into assets/fonts with its licence beside it, so the assets folder is all a
# run needs. A missing package is a configure error that names it.
set(PAW_FONT_FILES
  "fonts-comfortaa|/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf|/usr/share/doc/fonts-comfortaa/copyright|Comfortaa-Bold.ttf|Comfortaa.copyright"
  "fonts-fork-awesome|/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf|/usr/share/doc/fonts-fork-awesome/copyright|forkawesome-webfont.ttf|ForkAwesome.copyright")
set(PAW_FONT_DIR ${PROJECT_SOURCE_DIR}/assets/fonts)
set(PAW_FONT_OUTPUTS)
set(PAW_FONT_COMMANDS)
foreach(entry ${PAW_FONT_FILES})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 package)
  list(GET parts 1 font)
  list(GET parts 2 licence)
  list(GET parts 3 font_name)
  list(GET parts 4 licence_name)
  if(NOT EXISTS ${font} OR NOT EXISTS ${licence})
    message(FATAL_ERROR "${font} is missing: install the Debian package ${package} (scripts/install-deps.sh)")
  endif()
  list(APPEND PAW_FONT_OUTPUTS ${PAW_FONT_DIR}/${font_name} ${PAW_FONT_DIR}/${licence_name})
  add_custom_command(OUTPUT ${PAW_FONT_DIR}/${font_name} ${PAW_FONT_DIR}/${licence_name}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PAW_FONT_DIR}
                     COMMAND ${CMAKE_COMMAND} -E copy ${font} ${PAW_FONT_DIR}/${font_name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${licence} ${PAW_FONT_DIR}/${licence_name}
                     DEPENDS ${font} ${licence}
                     COMMENT "Copying ${font_name} and its licence from ${package}")
endforeach()
add_custom_target(paw_fonts ALL DEPENDS ${PAW_FONT_OUTPUTS})
