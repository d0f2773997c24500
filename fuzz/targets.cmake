# The fuzz targets and what each links, for both builds that make them: the libFuzzer build of
# fuzz/CMakeLists.txt (clang++, fuzz_<target>) and the corpus replay of the normal build
# (tests/fuzz, any compiler, fuzz_replay_<target>). Each target is <target>_fuzz.cpp here and
# its seed corpus fuzz/corpus/<target>/.
set(zelvar_fuzz_targets parse_single design_run tie_bar_run project_file cli_args)

# Makes the executable `name` of the fuzz target `target` from its source and the `ARGN`
# sources given (the replay's main).
function(zelvar_add_fuzz_target name target)
  add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${target}_fuzz.cpp ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  target_link_libraries(${name} PRIVATE zelvar_calc)
  if(target STREQUAL "project_file")
    target_link_libraries(${name} PRIVATE zelvar_project)
  elseif(target STREQUAL "cli_args")
    find_package(nlohmann_json REQUIRED)
    target_link_libraries(${name} PRIVATE zelvar_cli_app nlohmann_json::nlohmann_json)
  endif()
endfunction()
