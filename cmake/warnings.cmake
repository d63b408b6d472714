# Warnings are errors in our own code; targets opt in with vx_strict().
function(vx_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-missing-field-initializers)
endfunction()
