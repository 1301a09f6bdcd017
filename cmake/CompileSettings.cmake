# Shared compile settings for every target of the project, as one INTERFACE
# target instead of global flags.
add_library(kelvaro_settings INTERFACE)
target_compile_features(kelvaro_settings INTERFACE cxx_std_20)
target_compile_options(kelvaro_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow)

if(KELVARO_SANITIZE)
  target_compile_options(kelvaro_settings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(kelvaro_settings INTERFACE -fsanitize=address,undefined)
endif()
if(KELVARO_FUZZ)
  target_compile_options(kelvaro_settings INTERFACE -fsanitize=fuzzer-no-link)
endif()
