# Shared compile settings for every target of the project.
add_library(velmora_options INTERFACE)
target_compile_options(velmora_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
target_include_directories(velmora_options INTERFACE ${PROJECT_SOURCE_DIR})
# Each function and datum in a section of its own, so a binary can leave out what it never calls
# (the velmora binary links with --gc-sections: less code to map, a smaller resident set).
target_compile_options(velmora_options INTERFACE -ffunction-sections -fdata-sections)
if(VELMORA_FUZZ)
  # libFuzzer's coverage in every library; only the fuzz targets link its main.
  target_compile_options(velmora_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(velmora_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(VELMORA_SANITIZE)
  target_compile_options(velmora_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(velmora_options INTERFACE -fsanitize=address,undefined)
endif()

# Globs keep each folder's sources listed by the folder itself; CONFIGURE_DEPENDS re-runs the
# glob when a file is added, so nobody edits a central list.
function(velmora_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
