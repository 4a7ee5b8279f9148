# Writes a library file as a C++ byte array: the whole file, then one zero byte, and a
# length word holding the file's size.
#   cmake -DINPUT=<file> -DOUTPUT=<.inc> -DNAME=<array name> -P embed_image.cmake
file(SIZE "${INPUT}" size)
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line (CMake's expressions have no counted repeats).
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated at build time from ${INPUT}; do not edit.\n"
  "unsigned char ${NAME}[] = {\n${bytes}0x00};\n"
  "unsigned int ${NAME}_len = ${size}u;\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
