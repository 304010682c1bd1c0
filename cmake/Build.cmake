# Compiler settings and the few functions that every folder's build uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)
if(CORVENNA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A precompiled header is only valid under the definitions it was made with, so every target sees the same Qt modules.
set(CORVENNA_QT Qt6::Widgets Qt6::Network)

# corvenna_precompiled_headers(name [extra headers...])
function(corvenna_precompiled_headers name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/pch.cpp)
    target_link_libraries(${name} PRIVATE ${CORVENNA_QT})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <functional> <map> <memory> <optional> <vector>
        <QApplication> <QDateTime> <QFile> <QJsonArray> <QJsonDocument> <QJsonObject> <QKeyEvent> <QPainter>
        <QPainterPath> <QPointer> <QRegularExpression> <QUrl> <QWidget> ${ARGN})
endfunction()

# corvenna_sources(variable): every source below the current folder but the programs' entry points.
function(corvenna_sources variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# corvenna_embed(name prefix base files...): an object library that holds the files as Qt resources.
function(corvenna_embed name prefix base)
    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias ${base} ${file})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(stem ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource prefix=\"${prefix}\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT ${stem}.cpp DEPENDS ${stem}.qrc ${ARGN}
        COMMAND Qt6::rcc --format-version 1 --name ${name} --output ${stem}.cpp ${stem}.qrc)
    add_library(${name} OBJECT ${stem}.cpp)
endfunction()
