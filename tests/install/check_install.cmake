# Installs the build into a fresh prefix and checks what the desktop menu needs: the program
# link, the desktop entry naming it and the icon, the content beside the program, and that the
# installed program runs and lists the player's settings in --help.
#   cmake -DBUILD=<build dir> -DWORK=<scratch dir> -P check_install.cmake
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(f bin/modique lib/modique/modique lib/modique/content/screens/MainMenu.json
          share/icons/hicolor/512x512/apps/modique.png share/applications/modique.desktop)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(NOT IS_SYMLINK "${prefix}/bin/modique")
  message(FATAL_ERROR "bin/modique is not a link to the program beside its content")
endif()
file(GLOB leftovers "${prefix}/lib/modique/content/pictures/ui/*.stamp")
if(leftovers OR EXISTS "${prefix}/lib/modique/content/svg")
  message(FATAL_ERROR "build leftovers installed with the content")
endif()

file(READ "${prefix}/share/applications/modique.desktop" entry)
foreach(line "Type=Application" "Name=Modique" "Exec=${prefix}/bin/modique" "Icon=modique")
  string(FIND "${entry}" "${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\":\n${entry}")
  endif()
endforeach()

execute_process(COMMAND "${prefix}/bin/modique" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
foreach(key SettingsMusicVolume SettingsEffectsVolume SettingsTextSize SettingsReducedMotion
            SettingsFamilySafe SettingsRelaxedTimer)
  string(FIND "${help}" "${key}" at)
  if(NOT rc EQUAL 0 OR at LESS 0)
    message(FATAL_ERROR "the installed program's --help (exit ${rc}) does not list ${key}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
