# Writes the AppStream metainfo from its template, METAINFO_IN, to
# METAINFO_OUT, with the addresses a packager gives:
#   REBUS_HOMEPAGE             the quiz's home page
#   REBUS_SCREENSHOT_BASE_URL  the web folder holding docs/screenshots/'s files
# An address not given leaves its element out, so that a software centre
# never follows a link to nothing. Package.cmake includes this file;
# scripts/package-check runs it with `cmake -D... -P` to try given addresses.

# No trailing slash on the folder: the template puts one before each file.
string(REGEX REPLACE "/+$" "" REBUS_SCREENSHOT_BASE_URL "${REBUS_SCREENSHOT_BASE_URL}")
foreach(var REBUS_HOMEPAGE REBUS_SCREENSHOT_BASE_URL)
  # Pasted into XML as they stand, so nothing there may need escaping.
  if(NOT "${${var}}" STREQUAL "" AND NOT "${${var}}" MATCHES "^https://[^/\"'<>& ]+(/[^\"'<>& ]*)?$")
    message(FATAL_ERROR "${var} must be an https:// address with no quotes, spaces, <, > or &: ${${var}}")
  endif()
endforeach()

file(READ "${METAINFO_IN}" rebus_metainfo_text)
if("${REBUS_HOMEPAGE}" STREQUAL "")
  string(REGEX REPLACE "\n *<url type=\"homepage\">@REBUS_HOMEPAGE@</url>" ""
         rebus_metainfo_text "${rebus_metainfo_text}")
endif()
if("${REBUS_SCREENSHOT_BASE_URL}" STREQUAL "")
  string(REGEX REPLACE "\n *<screenshots>.*</screenshots>" "" rebus_metainfo_text "${rebus_metainfo_text}")
endif()
file(CONFIGURE OUTPUT "${METAINFO_OUT}" CONTENT "${rebus_metainfo_text}" @ONLY)
