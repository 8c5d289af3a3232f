# Translations: the .ts sources are refreshed from the code with
# `cmake --build build --target update_translations`; every build compiles
# them into language/ beside the program, where it looks for
# Vek_Zuvudiz_<language>.qm of the user's languages, else Vek_Zuvudiz_en.qm.
# After a refresh, resources/translations/fill_en.py restores the English
# file's seed statements and fills its new entries.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(Qt6LinguistTools_FOUND)
    file(GLOB VEK_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/*.ts)
    set_source_files_properties(${VEK_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/language)
    qt_add_lupdate(vekcore TS_FILES ${VEK_TS_FILES} OPTIONS -no-obsolete -locations none)
    qt_add_lrelease(vekplan TS_FILES ${VEK_TS_FILES} QM_FILES_OUTPUT_VARIABLE VEK_QM_FILES)
else()
    message(STATUS "Qt Linguist tools not found: translations are not built")
endif()
