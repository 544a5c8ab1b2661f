# Fails when the translation file lacks a text the program shows, or keeps
# one the program no longer has: lupdate reads the sources into a copy of
# the file, and every text must come out translated and in use.
#   cmake -DLUPDATE=... -DTS_FILE=... -DSOURCES="a.cpp;b.cpp" [-DOPTIONS="..."] -DWORK_DIR=... -P CheckTranslations.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TS_FILE} NAME)
set(copy ${WORK_DIR}/${name})
configure_file(${TS_FILE} ${copy} COPYONLY)
execute_process(COMMAND ${LUPDATE} -silent -locations none ${OPTIONS} ${SOURCES} -ts ${copy}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}): ${errors}")
endif()
file(READ ${copy} ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"(unfinished|vanished|obsolete)\"" stale "${ts}")
if(stale)
  string(REPLACE ";" "\n" stale "${stale}")
  message(FATAL_ERROR "${TS_FILE} is not in step with the code (run make lupdate, then translate "
                      "what is unfinished):\n${stale}")
endif()
