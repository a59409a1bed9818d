# Run by CPack once the Debian package's files are staged: adds the package's lintian overrides,
# with the modes a distribution gives them whatever the umask and the checkout's modes. The
# source archive, which CPack stages too, holds the sources alone.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(lintian_dir "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian")
file(MAKE_DIRECTORY "${lintian_dir}/overrides")
file(COPY_FILE "${CPACK_ESTRAVOLINE_LINTIAN_OVERRIDES}" "${lintian_dir}/overrides/estravoline")
file(CHMOD "${lintian_dir}" "${lintian_dir}/overrides"
     PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                 WORLD_EXECUTE)
file(CHMOD "${lintian_dir}/overrides/estravoline"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
