# The Windows build's own parts of the program: the button pictures as PNG (the Windows build
# has no Qt SVG module), and the program's icon and version information.
#
# ZEM_RENDER_PICTURE names the host program built from windows/pictures/, which renders the
# SVGs with the host's Qt SVG renderer, as the Linux build draws them.
set(ZEM_RENDER_PICTURE "" CACHE FILEPATH "The host's render_picture (windows/pictures/)")
if(NOT EXISTS "${ZEM_RENDER_PICTURE}")
    message(FATAL_ERROR "The Windows build needs -DZEM_RENDER_PICTURE=<host render_picture>")
endif()

# The icon size each picture is shown at (frmVorg_Layout.cpp): 32 x 32, the finaliza button's
# 36 x 34.
function(zem_picture_size name out)
    if(name STREQUAL "finaliza")
        set(${out} 36 34 PARENT_SCOPE)
    else()
        set(${out} 32 32 PARENT_SCOPE)
    endif()
endfunction()

# Adds to `target`'s resources, under /icons, name.png and name@2x.png for each SVG.
function(zem_add_png_pictures target)
    set(pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
    file(MAKE_DIRECTORY ${pictures_dir})
    set(pngs)
    foreach(svg IN LISTS ARGN)
        get_filename_component(name ${svg} NAME_WE)
        zem_picture_size(${name} size)
        foreach(scale 1 2)
            set(suffix "")
            if(scale EQUAL 2)
                set(suffix "@2x")
            endif()
            set(png ${pictures_dir}/${name}${suffix}.png)
            add_custom_command(OUTPUT ${png}
                COMMAND ${ZEM_RENDER_PICTURE} ${svg} ${png} ${size} ${scale}
                DEPENDS ${svg} ${ZEM_RENDER_PICTURE}
                COMMENT "Rendering ${name}${suffix}.png")
            list(APPEND pngs ${png})
        endforeach()
    endforeach()
    qt_add_resources(${target} icons PREFIX /icons BASE ${pictures_dir} FILES ${pngs})
    target_compile_definitions(${target} PRIVATE ZEM_PNG_PICTURES)
endfunction()

# A windowed program (no console beside it) with the window's icon and version information.
function(zem_windows_program target icon_svg)
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/vorgicaciones.ico)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${ZEM_RENDER_PICTURE} --icon ${icon_svg} ${ico} 16 32 48 256
        DEPENDS ${icon_svg} ${ZEM_RENDER_PICTURE}
        COMMENT "Rendering vorgicaciones.ico")
    set(ZEM_ICON_FILE ${ico})
    set(parts)
    foreach(part MAJOR MINOR PATCH TWEAK)
        if(PROJECT_VERSION_${part} STREQUAL "")
            list(APPEND parts 0)
        else()
            list(APPEND parts ${PROJECT_VERSION_${part}})
        endif()
    endforeach()
    list(JOIN parts "," ZEM_VERSION_COMMAS)
    configure_file(${PROJECT_SOURCE_DIR}/windows/vorgicaciones.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/vorgicaciones.rc @ONLY)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vorgicaciones.rc
                                PROPERTIES OBJECT_DEPENDS ${ico})
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vorgicaciones.rc)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
