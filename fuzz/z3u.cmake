# Loading ".z3u" scene files and taking their objects out.
nt_fuzz_target(z3u z3u_loader.cpp nt_scene)
