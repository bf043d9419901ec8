# Debian's hardening flags, as dpkg-buildflags gives them to every package:
# stack protector, format checks, fortified library calls, read-only
# relocations bound at start. Optimisation and debug information stay the
# build type's; fortified calls need optimisation, so Debug goes without them.
find_program(REBUS_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT REBUS_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: building without Debian's hardening flags")
  return()
endif()

function(rebus_buildflags variable result)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
            "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            "DEB_${variable}_MAINT_STRIP=-g -O2"
            ${REBUS_DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

rebus_buildflags(CPPFLAGS rebus_cppflags)
rebus_buildflags(CXXFLAGS rebus_cxxflags)
rebus_buildflags(CFLAGS rebus_cflags)
rebus_buildflags(LDFLAGS rebus_ldflags)

add_compile_options(
  "$<$<AND:$<COMPILE_LANGUAGE:C,CXX>,$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>:${rebus_cppflags}>"
  "$<$<COMPILE_LANGUAGE:CXX>:${rebus_cxxflags}>"
  "$<$<COMPILE_LANGUAGE:C>:${rebus_cflags}>")
add_link_options(${rebus_ldflags})
