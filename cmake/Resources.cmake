# Makes <build>/resources: the text resources as they are, the fonts, and the baked pictures and sounds.

set(RESOURCE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/resources)
set(RESOURCE_DIR ${PROJECT_BINARY_DIR}/resources)

# The last covers Chinese, Japanese and Korean.
foreach(font LeagueSpartan-Black.otf LeagueSpartan-ExtraBold.otf DejaVuSans-Bold.ttf wqy-microhei.ttc)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts /usr/local/share/fonts REQUIRED
        PATH_SUFFIXES opentype/league-spartan truetype/dejavu truetype/wqy league-spartan dejavu dejavu-sans-fonts wqy
                      wqy-microhei OTF TTF)
    configure_file(${FONT_${font}} ${RESOURCE_DIR}/Fonts/${font} COPYONLY)
endforeach()

# Each step finds out for itself what has changed, which takes it a few milliseconds.
add_custom_target(baked_resources ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${RESOURCE_SOURCE_DIR} -DTO=${RESOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/CopyText.cmake
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:bake_pictures> ${RESOURCE_SOURCE_DIR} ${RESOURCE_DIR}
    COMMAND bake_sound ${RESOURCE_SOURCE_DIR} ${RESOURCE_DIR} --soundfont ${SOUND_FONT}
    COMMENT "Baking the resources"
    VERBATIM)
add_dependencies(baked_resources bake_pictures bake_sound)
