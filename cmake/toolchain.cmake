if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 destroys temporaries in co_await expressions twice; use a preset (Clang).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fPIC)
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
# Clang would warn of deprecated calls that libstdc++ 12 makes inside std::stable_sort.
add_compile_options(-U__DEPRECATED)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# One precompiled header serves every target that calls use_precompiled_header().
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PUBLIC Qt6::Quick nlohmann_json::nlohmann_json)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <variant> <vector> <nlohmann/json.hpp> <QDateTime> <QDir> <QImage> <QPointer> <QQmlComponent> <QQmlEngine>
    <QQuickItem> <QRegularExpression> <QScopeGuard> <QUrl>)

function(use_precompiled_header target)
    target_link_libraries(${target} PRIVATE precompiled)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    # The header is built with -fPIC, which an executable's -fPIE would contradict.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
endfunction()
