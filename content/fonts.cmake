# The two outline fonts of the show, from Debian font packages (scripts/packages.txt),
# copied into run/ under the file names the show registers. Neither family name
# matches the face the show asks for, so each effect gets the file it registered
# last: Lobster for the titles and captions, Ferrite Core for the text columns.
set(NT_SEA_DOG_FONT /usr/share/fonts/opentype/lobster/lobster.otf)
set(NT_NEUROPOL_FONT /usr/share/fonts/opentype/ferrite-core/FerriteCoreDX-Medium.otf)

foreach(font ${NT_SEA_DOG_FONT} ${NT_NEUROPOL_FONT})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "Font ${font} is missing: run scripts/install-deps.sh")
  endif()
endforeach()

nt_add_run_file(FILE ${NT_SEA_DOG_FONT} NAME sea7.ttf DEPENDS "")
nt_add_run_file(FILE ${NT_NEUROPOL_FONT} NAME neuropol.ttf DEPENDS "")
