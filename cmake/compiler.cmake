set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Scene data leaves most fields of its definition structs at their defaults, on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Woverloaded-virtual)
if(WERROR)
  add_compile_options(-Werror)
endif()

if(SANITIZE)
  add_compile_options(-Og -g1 -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O2)
endif()

# Reading these takes longer than compiling most of our files.
set(COMMON_HEADERS <algorithm> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
                   <optional> <string> <unordered_map> <variant> <vector> <fmt/core.h>)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
