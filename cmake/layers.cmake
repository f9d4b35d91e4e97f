# Makes one static library, orvane_<folder>, of each folder. A folder's own CMakeLists.txt, where it has
# one, adds the outside libraries that it needs.
function(orvane_add_layers)
    set(below "")
    foreach(layer ${ARGN})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        orvane_add_library(orvane_${layer} "${sources}" "${below}")
        if(EXISTS ${PROJECT_SOURCE_DIR}/${layer}/CMakeLists.txt)
            add_subdirectory(${layer})
        endif()
        set(below orvane_${layer})
    endforeach()
endfunction()

function(orvane_add_library name sources libraries)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${libraries})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${libraries})
    endif()
endfunction()

# A loadable module under its device file name, <folder>/<name>.dll.
function(orvane_add_module target name folder)
    add_library(${target} MODULE ${ARGN})
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME ${name} PREFIX "" SUFFIX .dll LIBRARY_OUTPUT_DIRECTORY ${folder})
endfunction()
