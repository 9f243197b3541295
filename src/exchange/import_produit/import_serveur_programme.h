// The server program's import side (`IImportServeurProgramme`, app/programme_serveur.h): the import of a
// text file into the served base without a window, as the import window runs it, and the product's
// import tables it offers by their keys.
//
// A run: the table of that key is made over the base at the current rank; the saved format is read
// (its "GENERAL" node gives the source: a "CONNEXION" an SQL source running the table's query
// "REQUETES.REQ_<table>", read-only; a "URL" an LDAP source searching under "RACINE" with the table's
// "REQUETES.FILTRE_<table>", signed in by "LOGIN" and the remembered "PWD" unless "ANONYME", a clear bind
// only with "LIAISONENCLAIR"; else the text file, by its heading lines and separator; the file named is
// then not read; the table's node gives the correspondence of columns and fields); the correspondence
// must give a column to every mandatory field; then `LancerImport` runs on every line, row or entry. Each problem the
// engine reports goes to the caller as one line ("Ligne <n> : <message>", or the field's name for a problem of the
// correspondence), then the report (`RecupererRapportFinal`), one line per line of its text. The run is complete when
// no line was refused, unreadable or lacking a mandatory value and no write was refused.
//
// Failures before the first line (an unknown table, a format that cannot be read or does not map the
// mandatory fields, a file that cannot be opened or is not text, a connection, query, bind or search
// refused) raise `Exception` with the reason, the
// base unchanged.
//
// Ownership: a run owns everything it makes; nothing is kept between runs. Threads: the main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/programme_serveur.h"
#include "core/objet_interfacable.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

// The product's import tables, each by its key, label, default file and class, in the order they are
// offered.
const std::vector<TypeDescriptionTable>& TablesImportProduit();

class TImportServeurProgramme : public TObjetInterfacable, public virtual IImportServeurProgramme {
  NV_CLASSE(TImportServeurProgramme, TObjetInterfacable)
 public:
  TImportServeurProgramme() : TObjetInterfacable(true) {}
  bool Importer(const std::string& ATable, const std::string& AFormat, const std::string& AFichier,
                const std::function<void(const std::string&)>& ALigne) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// Registers the import side in the extension registry (the program's main() does it before running).
void EnregistrerImportServeurProgramme();

}  // namespace nv
