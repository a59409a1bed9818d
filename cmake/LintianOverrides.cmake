# Run by CPack once the Debian package's files are staged: adds the package's lintian overrides.
set(overrides_dir
    "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides_dir}")
file(COPY_FILE "${CPACK_ESTRAVOLINE_LINTIAN_OVERRIDES}" "${overrides_dir}/estravoline")
