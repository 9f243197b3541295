# The pictures, cursors and skin file of the program, drawn at build time.
#
# nv_generer_images (src/programmes/generer_images.cc, with the skin file's writer and the cursor writer
# of the control library compiled in, the colour sets taken from the core) draws every line of the manifest
# src/ui/controls/skins/manifeste_images.txt into <build>/images/ with the resource list nv_images.qrc,
# and writes the skin file <build>/ZYVSkin2010.skn (beside the programs) from the skin description
# src/ui/controls/skins/description_skin.txt. rcc compiles the resource list into nv_ui_controls:
# its pictures are ":/images/<name>.<kind>" in every program that links the library (whole, so that the
# resources register themselves at static initialisation).
#
# Included from the top CMakeLists.txt once nv_ui_controls is declared.

set(nv_dossier_images "${PROJECT_BINARY_DIR}/images")
set(nv_manifeste_images "${PROJECT_SOURCE_DIR}/src/ui/controls/skins/manifeste_images.txt")
set(nv_description_skin "${PROJECT_SOURCE_DIR}/src/ui/controls/skins/description_skin.txt")
set(nv_fichier_skin "${PROJECT_BINARY_DIR}/ZYVSkin2010.skn")

add_executable(nv_generer_images src/programmes/generer_images.cc src/ui/controls/skins/fichier_skin.cpp
                                 src/ui/controls/skinned/curseurs_produit.cpp)
target_include_directories(nv_generer_images PRIVATE "${PROJECT_BINARY_DIR}/include/nv_ui_controls")
target_link_libraries(nv_generer_images PRIVATE nv_core Qt6::Gui PkgConfig::LIBZIP)

add_custom_command(
  OUTPUT "${nv_dossier_images}/nv_images.qrc" "${nv_fichier_skin}"
  COMMAND nv_generer_images "${nv_manifeste_images}" "${nv_description_skin}" "${nv_dossier_images}" "${nv_fichier_skin}"
  DEPENDS nv_generer_images "${nv_manifeste_images}" "${nv_description_skin}"
  COMMENT "Drawing the pictures, cursors and skin file"
  VERBATIM)
add_custom_command(
  OUTPUT "${nv_dossier_images}/qrc_nv_images.cpp"
  COMMAND Qt6::rcc --name nv_images --output "${nv_dossier_images}/qrc_nv_images.cpp" "${nv_dossier_images}/nv_images.qrc"
  DEPENDS "${nv_dossier_images}/nv_images.qrc" "${nv_fichier_skin}"
  COMMENT "Compiling the pictures into the program's resources"
  VERBATIM)
target_sources(nv_ui_controls PRIVATE "${nv_dossier_images}/qrc_nv_images.cpp")
set_source_files_properties("${nv_dossier_images}/qrc_nv_images.cpp" PROPERTIES SKIP_AUTOMOC ON SKIP_AUTOUIC ON)
