# ZELVAR_UNITY: the project, drawing and command-line libraries compiled as a few large files,
# each including several of the library's sources (CMake's unity build), so that the standard
# library's, CLI11's and nlohmann::json's headers are read once per batch rather than once per
# file. The builds that scripts make and throw away take it for their time (the main build and
# the fuzz targets' build include this file); a developer's own build stays one object per
# source for quick rebuilds. A source that keeps a helper of the same name as another source of
# its library, each with internal linkage, is compiled on its own (listed below); should a new
# one clash, scripts/build-folder builds the folder again without unity. calc/ and the windows
# are left as they are: their sources keep many helpers and forms under names of their own.
if(ZELVAR_UNITY)
  set(zelvar_root ${CMAKE_CURRENT_LIST_DIR}/..)
  foreach(target zelvar_project zelvar_drawing zelvar_cli_app)
    if(TARGET ${target})
      set_property(TARGET ${target} PROPERTY UNITY_BUILD ON)
    endif()
  endforeach()
  set(zelvar_own_sources project/floor_quantities.cpp project/joist_csv.cpp drawing/floor_drawing.cpp)
  foreach(source ${zelvar_own_sources})
    get_filename_component(folder ${source} DIRECTORY)
    if(TARGET zelvar_${folder})
      set_source_files_properties(${zelvar_root}/${source} DIRECTORY ${zelvar_root}/${folder}
                                  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endif()
