# The game's font, cut down at build time to the characters the game draws: its font atlas
# bakes printable ASCII (U+0020 to U+007E) and nothing else. DejaVu Sans is 740 KB; those 95
# glyphs without hinting (stb_truetype does not use it) are about 10 KB. Debian's fonttools
# (pyftsubset) does the cutting. Defines traffic_font_file and the target traffic_font.
set(traffic_font_source /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(traffic_font_file ${TRAFFIC_BUILD_ASSETS}/fonts/DejaVuSans.ttf)
if(NOT EXISTS ${traffic_font_source})
  message(FATAL_ERROR "${traffic_font_source} is missing: install fonts-dejavu-core (scripts/setup)")
endif()
find_program(TRAFFIC_PYFTSUBSET pyftsubset)
if(TRAFFIC_PYFTSUBSET)
  add_custom_command(OUTPUT ${traffic_font_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TRAFFIC_BUILD_ASSETS}/fonts
    COMMAND ${TRAFFIC_PYFTSUBSET} ${traffic_font_source} --unicodes=U+0020-007E
            --layout-features= --no-hinting --drop-tables+=FFTM
            --output-file=${traffic_font_file}
    DEPENDS ${traffic_font_source}
    COMMENT "Cutting DejaVu Sans down to the characters the game draws"
    VERBATIM)
else()
  message(WARNING "pyftsubset is missing (Debian's fonttools; scripts/setup installs it): "
                  "the whole font, 740 KB, goes into the game's data")
  add_custom_command(OUTPUT ${traffic_font_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${traffic_font_source} ${traffic_font_file}
    DEPENDS ${traffic_font_source}
    VERBATIM)
endif()
add_custom_target(traffic_font ALL DEPENDS ${traffic_font_file})
