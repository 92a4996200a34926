# Makes OUT: links to every folder of the built content CONTENT except screens, and a screens
# folder holding the built screens and the test screens of SCREENS.
file(MAKE_DIRECTORY ${OUT})
file(GLOB parts RELATIVE ${CONTENT} ${CONTENT}/*)
foreach(part ${parts})
  if(IS_DIRECTORY ${CONTENT}/${part} AND NOT part MATCHES "^(screens|CMakeFiles)$"
     AND NOT EXISTS ${OUT}/${part})
    file(CREATE_LINK ${CONTENT}/${part} ${OUT}/${part} SYMBOLIC)
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT}/screens)
if(EXISTS ${CONTENT}/screens)  # none when the content is not built
  file(COPY ${CONTENT}/screens/ DESTINATION ${OUT}/screens)
endif()
file(COPY ${SCREENS}/ DESTINATION ${OUT}/screens)
