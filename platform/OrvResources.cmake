# orv_add_resources(<target> <manifest>)
#
# Compiles the resource script (paths in it relative to its folder; its
# #include also looks in the source root) into a source file of <target>
# that registers the module's resource table when the module loads and
# carries its version block in the module file. The target is linked with
# orvplatform.
function(orv_add_resources target manifest)
  get_filename_component(manifest_path "${manifest}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND orvrc -I "${CMAKE_SOURCE_DIR}" "${manifest_path}" "${output}" "${output}.d"
    DEPENDS orvrc "${manifest_path}"
    DEPFILE "${output}.d"
    COMMENT "Compiling resources ${manifest}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
  # Appending to the property keeps the target free to use either
  # target_link_libraries signature.
  set_property(TARGET ${target} APPEND PROPERTY LINK_LIBRARIES orvplatform)
endfunction()
