# SPDX-License-Identifier: MIT
# The Debian changelog's newest entry packages the project's own version: a release that moves
# one and not the other would ship under the wrong number.
# -DCHANGELOG=debian/changelog -DVERSION=x.y.z
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${CHANGELOG}" premiere LIMIT_COUNT 1)
if(NOT premiere MATCHES "^tavelor \\(([^)-]+)-[^)]+\\) ")
    message(FATAL_ERROR "No entry for tavelor atop ${CHANGELOG}: ${premiere}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG} packages ${CMAKE_MATCH_1}, the project is ${VERSION}")
endif()
