# Decoding pictures (TGA and the JPEG fallback).
nt_fuzz_target(image image.cpp nt_resources)
