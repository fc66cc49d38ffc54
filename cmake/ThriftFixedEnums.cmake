# Gives the enumerations of a Thrift-generated header the wire's type as
# their underlying type (-DFILE=<header>). The wire carries any 32-bit value
# for an enumeration: a peer of a newer version, or a broken one, sends
# values this side does not name, and without a fixed underlying type such a
# value is not a valid value of the enumeration.
file(READ "${FILE}" _text)
string(REPLACE "  enum type {" "  enum type : int32_t {" _fixed "${_text}")
if(NOT _fixed STREQUAL _text)
  file(WRITE "${FILE}" "${_fixed}")
endif()
