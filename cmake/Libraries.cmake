find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    bullet
    freetype2
    glesv2
    icu-i18n
    libcrypto
    libcurl
    nlohmann_json
    openal
    sdl2
    SDL2_image
    libturbojpeg
    spng
    zlib)
pkg_check_modules(CODEC_LIBRARIES REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswresample libswscale)

find_file(FONT_FILE Quicksand-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/quicksand quicksand TTF REQUIRED)
set_source_files_properties(src/platform/ui/text/Font.cpp PROPERTIES COMPILE_DEFINITIONS FONT_FILE="${FONT_FILE}")
