# cmake -DDOSSIER=<folder> -P NvInclusionsRelatives.cmake
#
# Fails, naming each one, if a source or header under the folder includes a path that climbs with "..":
# such an include is looked for beside the including file and would reach a library the include folders
# of the build keep out of sight.
if(NOT DOSSIER OR NOT IS_DIRECTORY "${DOSSIER}")
  message(FATAL_ERROR "NvInclusionsRelatives: DOSSIER=<folder> expected")
endif()
file(GLOB_RECURSE fichiers RELATIVE "${DOSSIER}" "${DOSSIER}/*.h" "${DOSSIER}/*.hpp" "${DOSSIER}/*.cpp"
     "${DOSSIER}/*.cc")
list(SORT fichiers)
set(refus "")
foreach(fichier ${fichiers})
  file(STRINGS "${DOSSIER}/${fichier}" lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?\\.\\./")
  foreach(ligne IN LISTS lignes)
    string(STRIP "${ligne}" ligne)
    string(APPEND refus "\n  ${fichier}: ${ligne}")
  endforeach()
endforeach()
if(refus)
  message(FATAL_ERROR "Includes that climb out of their folder with \"..\" (write the path from the include "
                      "root, e.g. \"core/objet.h\"):${refus}")
endif()
list(LENGTH fichiers nombre)
message(STATUS "${nombre} files, no include climbs with \"..\"")
