# Writes the resource file OUTPUT with one REGISTRY resource for each id in Scripts.txt.
#
#   cmake -D OUTPUT=Registration.rc -P Generate.cmake
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/Scripts.txt" rows REGEX "^[A-Z]")
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/Template.txt" template REGEX "^[a-z]")
file(GLOB idl_files "${CMAKE_CURRENT_LIST_DIR}/../idl/*.idl")
foreach(idl_file IN LISTS idl_files)
  file(READ "${idl_file}" text)
  string(APPEND idl "${text}")
endforeach()

# The GUID of a class or of the library, as the registry spells it.
function(find_guid name out)
  if(NOT idl MATCHES "uuid\\(([-0-9a-fA-F]+)\\)[^]]*\\][ \r\n]*(coclass|library) ${name} ")
    message(FATAL_ERROR "The IDL has no class or library ${name}")
  endif()
  string(TOUPPER "{${CMAKE_MATCH_1}}" guid)
  set(${out} "${guid}" PARENT_SCOPE)
endfunction()

# Appends to `resources` the lines of the template that ask for nothing but the words after `id`.
function(add_script id)
  string(APPEND resources "${id} REGISTRY\nBEGIN\n")
  foreach(line IN LISTS template)
    string(REGEX MATCH "^([a-z ]+)\\| (.*)$" line "${line}")
    string(CONFIGURE "${CMAKE_MATCH_2}" text @ONLY)
    string(REGEX MATCHALL "[a-z]+" unmet "${CMAKE_MATCH_1}")
    list(REMOVE_ITEM unmet ${ARGN})
    if(NOT unmet)
      string(APPEND resources "  \"${text}\\n\"\n")
    endif()
  endforeach()
  set(resources "${resources}END\n\n" PARENT_SCOPE)
endfunction()

find_guid(ORVIXAUTOLib LIBRARY)
foreach(row IN LISTS rows)
  separate_arguments(row UNIX_COMMAND "${row}")
  list(POP_FRONT row NAME machine_id user_id)
  find_guid(${NAME} GUID)
  if(NOT machine_id STREQUAL "-")
    add_script(${machine_id} machine ${row})
  endif()
  add_script(${user_id} user ${row})
endforeach()
file(WRITE "${OUTPUT}" "${resources}")
