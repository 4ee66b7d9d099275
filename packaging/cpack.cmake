# The .deb that `make package` builds through CPack from what `cmake --install` puts down.
# Included from the top-level CMakeLists.txt, after every install rule.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fission-control)
set(CPACK_PACKAGE_VENDOR "The Fission Control developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Run a nuclear power plant through twelve missions")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Fission Control developers <maintainers@fission-control.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "espeak-ng-data, fonts-dejavu-core, libgl1-mesa-dri")
include(CPack)
