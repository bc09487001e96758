# zarnet_add_vst_plugin(TARGET name OUTPUT_NAME file [OUTPUT_DIRECTORY dir]
#                       [PROTOOLS] [EXPORTS map] SOURCES ... [LIBS ...])
# Builds a VST 2.4 plug-in module <OUTPUT_NAME>.so (no "lib" prefix) from the
# sources, which define createEffectInstance. The VST base classes and the
# entry points are linked in; every symbol is hidden and a version script
# exports only VSTPluginMain and main. The module lands in OUTPUT_DIRECTORY,
# by default the top of the build tree, where tools/zarnet-render looks for
# Zarnet.so.
# PROTOOLS gives the module a Pro Tools face as well: the sources then also
# define createProcessGroupInstance, the Pro Tools entry points are linked in
# and exported (NewMachOPlugIn, CloseMachOPlugIn, _PI_GetRoutineDescriptor,
# the bundle's resource-file entries and the four DSP entry points) besides
# the VST ones.
# EXPORTS names a version script of its own in place of those (a test
# module that exports hooks for its tests).
set(ZARNET_VST_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/vst-exports.map)
set(ZARNET_PROTOOLS_EXPORTS ${CMAKE_CURRENT_LIST_DIR}/protools-exports.map)

function(zarnet_add_vst_plugin)
  cmake_parse_arguments(ZP "PROTOOLS" "TARGET;OUTPUT_NAME;OUTPUT_DIRECTORY;EXPORTS" "SOURCES;LIBS" ${ARGN})
  if(NOT ZP_TARGET OR NOT ZP_SOURCES)
    message(FATAL_ERROR "zarnet_add_vst_plugin: TARGET and SOURCES are required")
  endif()
  if(NOT ZP_OUTPUT_NAME)
    set(ZP_OUTPUT_NAME ${ZP_TARGET})
  endif()
  if(NOT ZP_OUTPUT_DIRECTORY)
    set(ZP_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()

  set(exports ${ZARNET_VST_EXPORTS})
  add_library(${ZP_TARGET} MODULE ${ZP_SOURCES})
  target_link_libraries(${ZP_TARGET} PRIVATE zarnet_vst_entry zarnet_vst ${ZP_LIBS})
  if(ZP_PROTOOLS)
    set(exports ${ZARNET_PROTOOLS_EXPORTS})
    target_link_libraries(${ZP_TARGET} PRIVATE zarnet_protools_entry zarnet_dsp_entry zarnet_host_core)
  endif()
  if(ZP_EXPORTS)
    set(exports ${ZP_EXPORTS})
  endif()
  target_include_directories(${ZP_TARGET} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${ZP_TARGET} PROPERTIES
    PREFIX ""
    SUFFIX ".so"
    OUTPUT_NAME ${ZP_OUTPUT_NAME}
    LIBRARY_OUTPUT_DIRECTORY ${ZP_OUTPUT_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden
    C_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${exports})
  target_link_options(${ZP_TARGET} PRIVATE
    "LINKER:--version-script=${exports}"
    "LINKER:--no-undefined"
    "LINKER:-z,now")
endfunction()
