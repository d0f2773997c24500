# The programs users run. A front end registers each of its programs here, which installs it
# and, on Debian, gives it a manual page made from its --help and --version, an entry in the
# AppStream metadata and a run in the package test (packaging/debian). Every registered
# program answers --help and --version on standard output, without a display.
#
#   zelvar_install_program(zelvar-cli SUMMARY "joist design and tie bar sizing for scripts")
function(zelvar_install_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUMMARY" "")
  if(NOT arg_SUMMARY)
    message(FATAL_ERROR "zelvar_install_program(${target}): SUMMARY, the manual page's "
                        "one-line description, is missing")
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(TARGET ${target} PROPERTY ZELVAR_SUMMARY "${arg_SUMMARY}")
  set_property(GLOBAL APPEND PROPERTY ZELVAR_PROGRAMS ${target})
endfunction()
