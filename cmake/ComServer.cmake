# add_type_library(<name> <idl> [FINISH <script.py>])
# Makes <name>_idl.h, <name>.tlb and <name>_events.h, which describes the members of the outgoing interfaces.
# Code that includes a header links the target <name>_idl.
# The script is run on the .tlb, for what widl cannot express.
function(add_type_library name idl)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "FINISH" "")
    cmake_path(ABSOLUTE_PATH idl)
    cmake_path(REMOVE_EXTENSION idl OUTPUT_VARIABLE subjects)
    file(GLOB included CONFIGURE_DEPENDS ${subjects}/*)
    set(header ${GENERATED_DIRECTORY}/${name}_idl.h)
    set(library ${GENERATED_DIRECTORY}/${name}.tlb)
    set(ids ${GENERATED_DIRECTORY}/${name}_ids.cpp)
    set(events ${GENERATED_DIRECTORY}/${name}_events.h)
    set(describe ${PROJECT_SOURCE_DIR}/cmake/event_members.py)
    if(arg_FINISH)
        set(finish COMMAND python3 ${arg_FINISH} ${library})
    endif()
    add_custom_command(
        OUTPUT ${header} ${library} ${ids}
        COMMAND ${WIDL} -I ${PROJECT_SOURCE_DIR} -h -o ${header} ${idl}
        COMMAND ${WIDL} -I ${PROJECT_SOURCE_DIR} -t -o ${library} ${idl}
        COMMAND ${WIDL} -I ${PROJECT_SOURCE_DIR} -u -o ${ids} ${idl}
        ${finish}
        DEPENDS ${idl} ${included} ${arg_FINISH}
        VERBATIM)
    add_custom_command(
        OUTPUT ${events}
        COMMAND python3 ${describe} ${events} ${name}_idl.h -- ${WIDL} -I ${PROJECT_SOURCE_DIR} -E ${idl}
        DEPENDS ${idl} ${included} ${describe}
        VERBATIM)
    add_library(${name}_idl STATIC ${ids} ${header} ${events})
endfunction()

# embed_type_library(<target> <name>)
function(embed_type_library target name)
    set(script ${GENERATED_DIRECTORY}/${target}_types.rc)
    file(CONFIGURE OUTPUT ${script} CONTENT "1 TYPELIB \"${GENERATED_DIRECTORY}/${name}.tlb\"\n")
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS ${GENERATED_DIRECTORY}/${name}.tlb)
    target_sources(${target} PRIVATE ${script})
    target_link_libraries(${target} PRIVATE ${name}_idl)
endfunction()

# add_com_server(<name> DESCRIPTION <text> TYPE_LIBRARY <name> SOURCES <file>...
#                [LIBRARIES <target>...] [SHIPPED] [PREFIX_REGISTRY <file.reg>])
# Makes <name>.dll from sources that define com::server(). ./run registers it in the project's Wine prefix
# and then imports the PREFIX_REGISTRY file there, and nowhere else.
function(add_com_server name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHIPPED" "DESCRIPTION;TYPE_LIBRARY;PREFIX_REGISTRY" "SOURCES;LIBRARIES")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${GENERATED_DIRECTORY}/${name}_version.rc)
    add_library(${name} SHARED ${arg_SOURCES}
        ${GENERATED_DIRECTORY}/${name}_version.rc ${PROJECT_SOURCE_DIR}/platform/com/exports.def)
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} com com_entry_points)
    embed_type_library(${name} ${arg_TYPE_LIBRARY})
    if(CHECKED)
        target_link_libraries(${name} PRIVATE checked_heap)
    endif()
    if(arg_SHIPPED AND SHIPPING_DIRECTORY)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SHIPPING_DIRECTORY})
        target_link_options(${name} PRIVATE -s)
    endif()
    if(arg_PREFIX_REGISTRY)
        configure_file(${arg_PREFIX_REGISTRY} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.reg COPYONLY)
    endif()
endfunction()

# add_interface_defaults(<target> <header to make> FROM <toolchain header>... INTERFACES <name>...)
# Generates com::Defaults<I> for each interface: a part whose every method answers E_NOTIMPL.
function(add_interface_defaults target header)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FROM;INTERFACES")
    set(generator ${PROJECT_SOURCE_DIR}/cmake/interface_defaults.py)
    add_custom_command(
        OUTPUT ${GENERATED_DIRECTORY}/${header}
        COMMAND python3 ${generator} --compiler ${CMAKE_CXX_COMPILER} --output ${GENERATED_DIRECTORY}/${header}
            --headers ${arg_FROM} --interfaces ${arg_INTERFACES}
        DEPENDS ${generator}
        VERBATIM)
    target_sources(${target} PRIVATE ${GENERATED_DIRECTORY}/${header})
endfunction()

if(WIN32)
    enable_language(RC)
endif()
