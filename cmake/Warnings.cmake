# Project-wide compiler flags: warnings everywhere, -Werror in CI, optional sanitizers.
function(quandrel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QUANDREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(QUANDREL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # GCC 12 reports false maybe-uninitialized warnings inside the standard library
  # (std::regex, std::function) once the sanitizers are on.
  add_compile_options(-Wno-maybe-uninitialized)
endif()
