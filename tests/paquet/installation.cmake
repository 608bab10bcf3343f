# SPDX-License-Identifier: MIT
# Installs the build into a fresh folder, as a packager does, and checks what the package relies
# on: each file in its place, the man pages and the metainfo carrying the project's version, and
# no RUNPATH on the programs.
# -DCONSTRUCTION=build folder -DDOSSIER=scratch folder -DVERSION=x.y.z -DREADELF=readelf
# -DBINDIR=bin, and lists joined by commas: -DPROGRAMMES=a,b -DFICHIERS=... -DVERSIONNES=...
cmake_minimum_required(VERSION 3.25)
foreach(liste PROGRAMMES FICHIERS VERSIONNES)
    string(REPLACE "," ";" ${liste} "${${liste}}")
endforeach()

file(REMOVE_RECURSE "${DOSSIER}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${CONSTRUCTION}" --prefix "${DOSSIER}"
                RESULT_VARIABLE statut OUTPUT_QUIET)
if(NOT statut EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${statut})")
endif()

set(fautes "")
foreach(programme IN LISTS PROGRAMMES)
    set(chemin "${DOSSIER}/${BINDIR}/${programme}")
    if(NOT EXISTS "${chemin}")
        list(APPEND fautes "missing: ${BINDIR}/${programme}")
        continue()
    endif()
    execute_process(COMMAND "${READELF}" -d "${chemin}" OUTPUT_VARIABLE dynamique
                    RESULT_VARIABLE statut)
    if(NOT statut EQUAL 0)
        list(APPEND fautes "readelf failed on ${programme}")
    elseif(dynamique MATCHES "\\((RUNPATH|RPATH)\\)[^\n]*")
        list(APPEND fautes "${programme} has ${CMAKE_MATCH_0}")
    endif()
endforeach()
foreach(fichier IN LISTS FICHIERS)
    if(NOT EXISTS "${DOSSIER}/${fichier}")
        list(APPEND fautes "missing: ${fichier}")
    endif()
endforeach()
foreach(fichier IN LISTS VERSIONNES)
    if(NOT EXISTS "${DOSSIER}/${fichier}")
        list(APPEND fautes "missing: ${fichier}")
        continue()
    endif()
    file(READ "${DOSSIER}/${fichier}" texte)
    string(FIND "${texte}" "${VERSION}" ou)
    if(ou EQUAL -1)
        list(APPEND fautes "${fichier} does not give the version ${VERSION}")
    endif()
    if(texte MATCHES "@[A-Z_]+@")
        list(APPEND fautes "${fichier} keeps ${CMAKE_MATCH_0} unreplaced")
    endif()
endforeach()

file(REMOVE_RECURSE "${DOSSIER}")
if(fautes)
    list(JOIN fautes "\n  " liste)
    message(FATAL_ERROR "Installed tree:\n  ${liste}")
endif()
