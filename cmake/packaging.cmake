# The Debian package of a plant PC (scripts/package, cpack -G DEB). The program lives in its own
# program folder under /opt, which the package's group may write (conf.ini, the version file,
# the monthly error logs, img/, excel/ and data/ beside the executable); links put it on the
# path. Only the "plant" component goes into the package.
set(MES_PACKAGE_NAME report-talven)
set(MES_PACKAGE_GROUP ${MES_PACKAGE_NAME})
set(MES_PROGRAM_FOLDER /opt/${MES_PACKAGE_NAME})
set(MES_PACKAGE_VERSION "${PROJECT_VERSION}" CACHE STRING
  "Version of the package and of the version file it writes (compared with the web server's)")

set(pkg_in ${PROJECT_SOURCE_DIR}/packaging)
set(pkg_out ${PROJECT_BINARY_DIR}/packaging)
string(SUBSTRING ${MES_PROGRAM_FOLDER} 1 -1 program_dir)

install(TARGETS Report_TALVEN RUNTIME DESTINATION ${program_dir} COMPONENT plant)
install(TARGETS mes-sql mes-demo-sql RUNTIME DESTINATION ${program_dir}/bin COMPONENT plant)
install(FILES db/schema.sql DESTINATION ${program_dir}/share COMPONENT plant)
install(DIRECTORY db/demo/pictures DESTINATION ${program_dir}/share/demo COMPONENT plant)
foreach(tool autostart create-db)
  configure_file(${pkg_in}/report-talven-${tool}.in ${pkg_out}/${MES_PACKAGE_NAME}-${tool} @ONLY)
  install(PROGRAMS ${pkg_out}/${MES_PACKAGE_NAME}-${tool} DESTINATION ${program_dir}/bin
    COMPONENT plant)
endforeach()

# A menu entry per role, and the same as the autostart entry that
# report-talven-autostart ROLE links into /etc/xdg/autostart.
function(mes_role_entries role options name name_ko comment)
  set(MES_ROLE_OPTIONS "${options}")
  set(MES_ROLE_NAME "${name}")
  set(MES_ROLE_NAME_KO "${name_ko}")
  set(MES_ROLE_COMMENT "${comment}")
  set(MES_ENTRY_EXTRA "")
  set(file ${MES_PACKAGE_NAME}-${role}.desktop)
  configure_file(${pkg_in}/desktop-entry.in ${pkg_out}/applications/${file} @ONLY)
  set(MES_ENTRY_EXTRA "NoDisplay=true\nX-GNOME-Autostart-enabled=true")
  configure_file(${pkg_in}/desktop-entry.in ${pkg_out}/autostart/${file} @ONLY)
  install(FILES ${pkg_out}/applications/${file} DESTINATION usr/share/applications COMPONENT plant)
  install(FILES ${pkg_out}/autostart/${file} DESTINATION ${program_dir}/share/autostart
    COMPONENT plant)
endfunction()
mes_role_entries(boards "" "Report_TALVEN boards" "Report_TALVEN 현황판"
  "Wall status boards, alternating every 20 seconds")
mes_role_entries(terminal " --terminal" "Report_TALVEN terminal" "Report_TALVEN 생산 단말기"
  "Production terminal at the machine")

# The links on the path, relative so that they hold in any root; the program finds its program
# folder through its link (the executable's real folder).
file(MAKE_DIRECTORY ${pkg_out}/links/bin ${pkg_out}/links/sbin)
foreach(link Report_TALVEN bin/mes-sql bin/mes-demo-sql bin/${MES_PACKAGE_NAME}-create-db)
  get_filename_component(name ${link} NAME)
  file(CREATE_LINK ../..${MES_PROGRAM_FOLDER}/${link} ${pkg_out}/links/bin/${name} SYMBOLIC)
  install(FILES ${pkg_out}/links/bin/${name} DESTINATION usr/bin COMPONENT plant)
endforeach()
file(CREATE_LINK ../..${MES_PROGRAM_FOLDER}/bin/${MES_PACKAGE_NAME}-autostart
  ${pkg_out}/links/sbin/${MES_PACKAGE_NAME}-autostart SYMBOLIC)
install(FILES ${pkg_out}/links/sbin/${MES_PACKAGE_NAME}-autostart DESTINATION usr/sbin
  COMPONENT plant)

# Maintainer scripts; preinst and prerm share the check for a running copy.
file(READ ${pkg_in}/running-check.sh MES_RUNNING_CHECK)
string(CONFIGURE "${MES_RUNNING_CHECK}" MES_RUNNING_CHECK @ONLY)
set(maintainer_scripts)
foreach(script preinst postinst prerm postrm)
  configure_file(${pkg_in}/${script}.in ${pkg_out}/debian/${script} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
      WORLD_EXECUTE)
  list(APPEND maintainer_scripts ${pkg_out}/debian/${script})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${MES_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${MES_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT "Shop-floor client developers <mes-dev@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shop-floor client: wall boards and production terminal")
set(CPACK_PACKAGE_DESCRIPTION
  "Report_TALVEN plays the wall status boards or the touch production terminal of the plant's\n\
manufacturing execution system, on the plant SQL Server over ODBC or an embedded database.\n\
Includes mes-sql, the plant schema and the demo plant creator.")
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL plant)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the SQL Server ODBC driver and its
# manager, Qt's ODBC driver, the Korean fonts; groupadd and flock for the maintainer scripts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "tdsodbc, unixodbc, libqt6sql6-odbc, fonts-nanum, passwd, util-linux")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${maintainer_scripts})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The package builds only the programs it holds (scripts/package builds them), not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
