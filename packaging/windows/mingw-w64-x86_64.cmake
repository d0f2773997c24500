# Cross builds for 64-bit Windows with Debian's MinGW-w64 (GCC, posix thread model).
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64-x86_64.cmake \
#         -DZELVAR_MINGW_ROOTS="<Qt prefix>;<header prefix>" ...
#
# ZELVAR_MINGW_ROOTS lists the folders that hold Windows builds of the libraries (Qt, GoogleTest,
# the header-only ones). Never /usr: glibc's headers there would shadow MinGW's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
set(CMAKE_AR ${mingw_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

set(ZELVAR_MINGW_ROOTS "" CACHE STRING "Folders holding Windows builds of the libraries")
# try_compile projects read this file again and need the same roots.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZELVAR_MINGW_ROOTS)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${ZELVAR_MINGW_ROOTS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's own tools (moc, uic, rcc) run on the build machine: Debian's, of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
