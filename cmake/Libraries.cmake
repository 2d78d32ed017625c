find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET GLOBAL sdl2)
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET GLOBAL SDL2_mixer)
pkg_check_modules(Cairo REQUIRED IMPORTED_TARGET GLOBAL cairo)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET GLOBAL librsvg-2.0)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET GLOBAL pangocairo pangoft2 fontconfig)
pkg_check_modules(Expat REQUIRED IMPORTED_TARGET GLOBAL expat)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET GLOBAL libzip)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET GLOBAL libcurl)
pkg_check_modules(Sndfile REQUIRED IMPORTED_TARGET GLOBAL sndfile)

find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The face of the art's lettering, and the weights of it that the text formats reach, for embedding.
find_path(CABIN_FOLDER Cabin-Bold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/cabin truetype/cabin REQUIRED)
set(CABIN_FILES Regular Medium SemiBold Bold)
list(TRANSFORM CABIN_FILES REPLACE ".+" "${CABIN_FOLDER}/Cabin-\\0.otf")
