# What the Windows build adds to the programs: the manifest (UTF-8 code page), the icon, a
# windowed zelvar.exe, and a zelvar-cli.exe that needs no MinGW runtime DLL.
# Included by the top-level CMakeLists.txt when building for Windows.

set(zelvar_windows_dir ${CMAKE_CURRENT_LIST_DIR})

# The icon, drawn from the same SVG as on Linux at the sizes Windows asks for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGEMAGICK_CONVERT convert REQUIRED)
set(zelvar_icon ${CMAKE_BINARY_DIR}/zelvar.ico)
set(icon_pngs)
foreach(size 16 24 32 48 64 256)
  list(APPEND icon_pngs ${CMAKE_BINARY_DIR}/icon/zelvar-${size}.png)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon/zelvar-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size}
            -o ${CMAKE_BINARY_DIR}/icon/zelvar-${size}.png ${CMAKE_SOURCE_DIR}/gui/zelvar.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/gui/zelvar.svg VERBATIM)
endforeach()
add_custom_command(OUTPUT ${zelvar_icon}
  COMMAND ${IMAGEMAGICK_CONVERT} ${icon_pngs} ${zelvar_icon}
  DEPENDS ${icon_pngs} VERBATIM)
add_custom_target(zelvar_icon DEPENDS ${zelvar_icon})

# Each program's resources: the manifest and the icon (IDI_ICON1 is the name Qt's Windows
# platform gives its windows when the program sets no icon of its own).
function(zelvar_windows_resources target)
  set(rc ${CMAKE_BINARY_DIR}/${target}.rc)
  file(TO_CMAKE_PATH "${zelvar_windows_dir}/zelvar.manifest" manifest)
  file(WRITE ${rc}.in "IDI_ICON1 ICON \"${zelvar_icon}\"\n1 24 \"${manifest}\"\n")
  configure_file(${rc}.in ${rc} COPYONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${zelvar_icon};${manifest}")
  add_dependencies(${target} zelvar_icon)
endfunction()

foreach(program zelvar zelvar-cli zelvar-print)
  if(TARGET ${program})
    zelvar_windows_resources(${program})
  endif()
endforeach()

# The tests run in the programs' code page too, so the texts they pass and read back are UTF-8.
function(zelvar_manifest_everywhere dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND NOT target MATCHES "^zelvar(-cli|-print)?$")
      target_sources(${target} PRIVATE ${zelvar_windows_dir}/manifest.rc)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    zelvar_manifest_everywhere(${subdir})
  endforeach()
endfunction()
zelvar_manifest_everywhere(${CMAKE_SOURCE_DIR})

if(TARGET zelvar)
  set_target_properties(zelvar PROPERTIES WIN32_EXECUTABLE ON)
endif()
# The command-line tool carries its C++ runtime and threads inside: it runs from any folder.
if(TARGET zelvar-cli)
  target_link_options(zelvar-cli PRIVATE -static)
endif()
