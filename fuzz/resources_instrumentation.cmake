# The fuzz targets exercise nt_resources: give it coverage feedback and the sanitizers.
target_compile_options(nt_resources PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
