# The system's libraries; packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
foreach(package SDL2 glm OpenAL Freetype Fontconfig CURL SQLite3 yaml-cpp fmt spdlog CLI11 Threads)
    find_package(${package} REQUIRED)
endforeach()
find_package(ICU REQUIRED COMPONENTS uc i18n)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(Clipper REQUIRED IMPORTED_TARGET polyclipping)
