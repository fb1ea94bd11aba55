set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(GENERATED_DIRECTORY ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIRECTORY})
include_directories(${PROJECT_SOURCE_DIR})
include_directories(SYSTEM ${GENERATED_DIRECTORY})

# Designated initializers leave out the members that keep their defaults.
string(APPEND CMAKE_CXX_FLAGS " -Wall -Wextra -Werror -Wno-missing-field-initializers")
string(APPEND CMAKE_CXX_FLAGS " -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")

if(WIN32)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
    add_link_options(-static)
endif()

if(NOT CHECKED)
    # At -O2, GCC 12 misjudges the bounds of every copy from an empty wide string.
    string(APPEND CMAKE_CXX_FLAGS " -O2 -DNDEBUG -Wno-array-bounds -Wno-stringop-overread")
elseif(WIN32)
    # Objects of other servers carry no C++ type information, which the vptr check would read.
    string(APPEND CMAKE_CXX_FLAGS " -Og -D_GLIBCXX_DEBUG")
    string(APPEND CMAKE_CXX_FLAGS " -fsanitize=undefined -fno-sanitize=vptr -fsanitize-undefined-trap-on-error")
else()
    string(APPEND CMAKE_CXX_FLAGS " -Og -g1 -D_GLIBCXX_ASSERTIONS")
    string(APPEND CMAKE_CXX_FLAGS " -fsanitize=address,undefined -fno-sanitize-recover=all")
endif()
