# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
# Installs one or more built trees (BUILD_DIRS: a Qt 5 and a Qt 6 build may share the prefix)
# into a fresh prefix, then for each: checks that no build or default-prefix path is compiled
# into what was installed, builds a consumer with find_package and one with pkg-config, runs
# both with no LD_LIBRARY_PATH (the installed RUNPATHs must do), checks the base folder the
# library finds by itself (the installed one, then a generic data location that holds one)
# and loads the installed Designer plugin with QPluginLoader; then moves the prefix and checks
# that the .pc file, the libraries and the plugin still serve from there.
foreach(var BUILD_DIRS SOURCE_DIR WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "${var} not set")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
set(run_env ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR=${WORK_DIR}/runtime
    XDG_DATA_HOME=${WORK_DIR}/xdg-empty XDG_DATA_DIRS=${WORK_DIR}/xdg-empty)
file(MAKE_DIRECTORY ${WORK_DIR}/runtime)
file(CHMOD ${WORK_DIR}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(result)
        message(FATAL_ERROR "${what} failed: ${result}")
    endif()
endfunction()

# Builds the consumer into output with the flags pkg-config gives for package from the .pc
# files in libdir. A client outside the system's library folders names the folder to its
# loader, as with any library: here by a RUNPATH from the .pc file's libdir.
function(build_pkg_config_consumer output)
    run("building the pkg-config consumer ${output}" ${CMAKE_COMMAND} -E env
        PKG_CONFIG_PATH=${libdir}/pkgconfig sh -c
        "c++ -std=c++17 -fPIC -o '${output}' '${SOURCE_DIR}/consumer/main.cpp' \
         $(pkg-config --cflags --libs ${package}) \
         -Wl,-rpath,$(pkg-config --variable=libdir ${package})")
endfunction()

foreach(build ${BUILD_DIRS})
    run("installing ${build}" ${CMAKE_COMMAND} --install ${build} --prefix ${prefix} --strip)
endforeach()

# What a build tree installs: its Qt major version (build_UICOMMON_QT_MAJOR), default prefix
# (build_CMAKE_INSTALL_PREFIX), library folder below the prefix (build_CMAKE_INSTALL_LIBDIR) and
# package name (package), set in the caller's scope.
macro(read_build build)
    load_cache(${build} READ_WITH_PREFIX build_ UICOMMON_QT_MAJOR CMAKE_INSTALL_PREFIX
               CMAKE_INSTALL_LIBDIR)
    if(build_UICOMMON_QT_MAJOR EQUAL 6)
        set(package UICommonModule6)
    else()
        set(package UICommonModule)
    endif()
endmacro()

foreach(build ${BUILD_DIRS})
    read_build(${build})
    set(libdir ${prefix}/${build_CMAKE_INSTALL_LIBDIR})
    set(base ${prefix}/share/UICommonModule)
    set(work ${WORK_DIR}/${package})
    message(STATUS "${package} from ${build}")

    file(GLOB installed ${libdir}/lib${package}.so.* ${libdir}/lib${package}FyGui.so.*
         ${libdir}/lib${package}Fyl.so.*
         ${libdir}/qt${build_UICOMMON_QT_MAJOR}/plugins/designer/*.so)
    list(LENGTH installed count)
    if(count LESS 7)
        message(FATAL_ERROR "${package}: expected three libraries with links and a plugin, "
                            "found ${installed}")
    endif()
    foreach(file ${installed})
        foreach(path ${build}/bin ${build_CMAKE_INSTALL_PREFIX}/share ${prefix})
            file(STRINGS ${file} hits LIMIT_COUNT 1 REGEX "${path}")
            if(hits)
                message(FATAL_ERROR "${file} holds the path ${path}: ${hits}")
            endif()
        endforeach()
    endforeach()

    # Only public headers, and each finds what it includes among them.
    set(include_root ${prefix}/include/${package})
    file(GLOB_RECURSE headers RELATIVE ${include_root} ${include_root}/*)
    foreach(header ${headers})
        if(header MATCHES "(^|/)(Private/|ui_)")
            message(FATAL_ERROR "${package}: a private or generated header is installed: ${header}")
        endif()
        file(STRINGS ${include_root}/${header} includes REGEX "^#include \"")
        foreach(line ${includes})
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
            if(NOT EXISTS ${include_root}/${included})
                message(FATAL_ERROR "${package}: ${header} includes ${included}, not installed")
            endif()
        endforeach()
    endforeach()

    run("configuring the find_package consumer" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/consumer
        -B ${work}/cmake -G Ninja -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Debug
        -DUICOMMON_PACKAGE=${package})
    run("building the find_package consumer" ${CMAKE_COMMAND} --build ${work}/cmake)
    run("the find_package consumer" ${run_env} ${work}/cmake/consumer ${base})

    build_pkg_config_consumer(${work}/consumer-pc)
    run("the pkg-config consumer" ${run_env} ${work}/consumer-pc ${base})

    # A base folder in the user's data location comes before the installed one.
    file(COPY ${base} DESTINATION ${work}/xdg)
    run("the consumer with a user data folder" ${run_env} XDG_DATA_HOME=${work}/xdg
        ${work}/consumer-pc ${work}/xdg/UICommonModule)

    file(GLOB plugin ${libdir}/qt${build_UICOMMON_QT_MAJOR}/plugins/designer/*.so)
    run("configuring the plugin loader" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/pluginloader
        -B ${work}/pluginloader -G Ninja -DQT_MAJOR=${build_UICOMMON_QT_MAJOR})
    run("building the plugin loader" ${CMAKE_COMMAND} --build ${work}/pluginloader)
    run("loading the Designer plugin" ${run_env} ${work}/pluginloader/pluginloader ${plugin})
endforeach()

# Moved elsewhere, the installed tree still serves: the .pc file and the libraries find their
# prefix from their own place (clients are linked anew, their RUNPATH named the old one).
set(moved ${WORK_DIR}/moved-prefix)
file(RENAME ${prefix} ${moved})
foreach(build ${BUILD_DIRS})
    read_build(${build})
    set(libdir ${moved}/${build_CMAKE_INSTALL_LIBDIR})
    set(work ${WORK_DIR}/${package})
    build_pkg_config_consumer(${work}/consumer-moved)
    run("the consumer in the moved prefix" ${run_env} ${work}/consumer-moved
        ${moved}/share/UICommonModule)
    file(GLOB plugin ${libdir}/qt${build_UICOMMON_QT_MAJOR}/plugins/designer/*.so)
    run("loading the Designer plugin from the moved prefix" ${run_env}
        ${work}/pluginloader/pluginloader ${plugin})
endforeach()
