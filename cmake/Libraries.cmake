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
    zlib)
