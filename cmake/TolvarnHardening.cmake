# The hardening Debian builds its packages with: fortified libc calls, the
# stack protector, format-string errors, relocations made read-only and bound
# at start, position-independent executables. The flags are the ones
# dpkg-buildflags gives (with hardening=+all), less its -g, -O and path-mapping
# flags, which stay the build type's; without dpkg-buildflags the same set is
# written out. The sanitizer builds go without: they check more than this, and
# fortified calls hide some of what AddressSanitizer would catch.
option(TOLVARN_HARDENING "Build with the distribution's hardening flags" ON)

if(TOLVARN_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT TOLVARN_ASAN
   AND NOT TOLVARN_TSAN)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE result)
      if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
      endif()
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-(g|O|ffile-prefix-map=|fdebug-prefix-map=)")
      set(tolvarn_hardening_${kind} ${flags})
    endforeach()
  else()
    set(tolvarn_hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
    set(tolvarn_hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
    set(tolvarn_hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
  endif()

  # Fortified calls need the optimizer (without it glibc warns, and the strict
  # build makes that warning an error); a compiler that defines the macro
  # itself would warn about its redefinition.
  set(fortify)
  foreach(flag IN LISTS tolvarn_hardening_CPPFLAGS)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
      list(APPEND fortify -U_FORTIFY_SOURCE ${flag})
    else()
      add_compile_options(${flag})
    endif()
  endforeach()
  if(fortify)
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${fortify}>")
  endif()
  add_compile_options(${tolvarn_hardening_CXXFLAGS})
  add_link_options(${tolvarn_hardening_LDFLAGS})

  # Position-independent executables (Debian's compilers make them by default;
  # said here so that every compiler does). -fPIE rather than CMake's
  # POSITION_INDEPENDENT_CODE, whose -fPIC for the static libraries would keep
  # the compiler from inlining their functions into each other.
  add_compile_options(-fPIE)
  add_link_options("$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>")

  list(JOIN tolvarn_hardening_CPPFLAGS " " cpp)
  list(JOIN tolvarn_hardening_CXXFLAGS " " cxx)
  list(JOIN tolvarn_hardening_LDFLAGS " " ld)
  message(STATUS "Hardening: ${cpp} ${cxx} ${ld} -fPIE -pie")
endif()
