# Compiler settings shared by every target.

# Coefficient maths must give the same words on every build: no fused
# multiply-add contraction and no fast-math reassociation.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_compile_options(-Wall -Wextra -Wformat=2 -Wformat-security -Wno-unused-parameter)

if(VANTOR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(VANTOR_TSAN)
  if(VANTOR_SANITIZE)
    message(FATAL_ERROR "VANTOR_TSAN and VANTOR_SANITIZE exclude each other")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

add_compile_definitions(QT_NO_FOREACH)

# __FILE__ names a file by its path in the checkout (and in the build folder),
# not by where the checkout lies: traces read the same everywhere, and ccache
# reuses a file compiled in another checkout of the same tree. The build
# folder comes last, for gcc, which takes the last prefix that matches; clang
# takes the longest.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(NOT PROJECT_BINARY_DIR STREQUAL PROJECT_SOURCE_DIR)
  add_compile_options(-fmacro-prefix-map=${PROJECT_BINARY_DIR}/=)
endif()

# lld links the sanitised test programs faster than the default linker;
# it is used when the toolchain has it.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" VANTOR_HAVE_LLD)
if(VANTOR_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
