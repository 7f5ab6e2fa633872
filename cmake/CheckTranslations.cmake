# Fails when a text marked in the code has no finished translation in one of the language
# modules. Run with -DLUPDATE= -DSOURCE_DIR= -DWORK_DIR=.
foreach(lang en fr pt)
  set(ts ${WORK_DIR}/check_korvel_${lang}.ts)
  file(COPY_FILE ${SOURCE_DIR}/resources/korvel_${lang}.ts ${ts})
  execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none -tr-function-alias tr+=mark
                          ${SOURCE_DIR}/src -ts ${ts}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${ts}")
  endif()
  file(READ ${ts} body)
  string(REGEX MATCHALL "<source>[^<]*(<byte[^>]*>[^<]*)*</source>[ \t\r\n]*<translation type=\"unfinished\"" missing "${body}")
  list(LENGTH missing n)
  if(n GREATER 0)
    list(GET missing 0 first)
    string(REGEX REPLACE "</?source>|[ \t\r\n]*<translation.*" "" first "${first}")
    message(FATAL_ERROR "${n} marked texts have no ${lang} translation in resources/korvel_${lang}.ts "
                        "(the first: \"${first}\"). Run scripts/translations.py update and translate them; "
                        "scripts/translations.py missing lists them.")
  endif()
endforeach()
file(WRITE ${WORK_DIR}/translations.checked "")
