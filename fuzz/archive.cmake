# Opening and extracting archives.
nt_fuzz_target(archive archive.cpp nt_resources)
