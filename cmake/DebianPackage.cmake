# One Debian package with both programs, made by CPack from the install rules:
# `bash scripts/package.sh` writes build/cantorel_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cantorel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Cantorel Team")
set(CPACK_PACKAGE_CONTACT "Cantorel Team <team@cantorel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "song sheets with chord diagrams for guitarists")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Cantorel shows a song written as text, with chord names in square brackets\n"
    "before the syllables they belong to, as a one-page song sheet with chord\n"
    "fingering diagrams, prints it and exports it as BMP and PDF files.\n"
    "Plectrel edits the chord library that both programs share.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what the shared libraries ask for: the sheet's serif face, and the
# SVG plugin that Qt loads at run time to draw the program icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-adf-baskervald, libqt6svg6")
set(CPACK_STRIP_FILES ON)
include(CPack)
