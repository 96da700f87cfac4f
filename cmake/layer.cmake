# add_layer(Play Ui) makes the library `play` and the QML module Velmorinta.Play from every source below the current
# folder, on top of the layer Ui. Further arguments are libraries that only this layer uses.
function(add_layer name below)
    string(TOLOWER ${name} target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    file(GLOB_RECURSE views CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    # AUTOMOC notices a new header only when a CMake file has changed, so the list is kept in one.
    file(CONFIGURE OUTPUT sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/sources.cmake)

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Quick nlohmann_json::nlohmann_json PRIVATE ${ARGN})
    use_precompiled_header(${target})

    set(dependencies QtQuick)
    if(below)
        string(TOLOWER ${below} lower)
        target_link_libraries(${target} PUBLIC ${lower} ${lower}plugin)
        get_target_property(dependencies ${lower} LAYER_MODULES)
    endif()
    set_target_properties(${target} PROPERTIES LAYER_MODULES "${dependencies};Velmorinta.${name}")

    # Qt's generated type registration includes each header by its bare name.
    list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    qt_add_qml_module(${target} URI Velmorinta.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN
        IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY} DEPENDENCIES ${dependencies} QML_FILES ${views})
    if(TARGET ${target}_qmllint)
        add_dependencies(${target}_qmllint ${target})
    endif()
endfunction()
