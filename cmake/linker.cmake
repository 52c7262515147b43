# mold (installed by scripts/setup) links the large debug and sanitizer binaries in a fraction
# of GNU ld's time; without it the compiler's default linker is used.
find_program(CRUMBLIX_MOLD mold)
if(CRUMBLIX_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
